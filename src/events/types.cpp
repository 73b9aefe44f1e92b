/*
 * Fills the engine's type registry with the component types that the event system and its windows
 * are made of. It is one flat list of calls that holds no state and reads nothing back from the
 * registry. The event classes come first, then the components, then the base of the windows.
 */
#include "events/types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/types.h"
#include "engine/render/particle_system.h"
#include "events/local/components/character_vfx_component.h"
#include "events/local/components/les_animation_state_event.h"
#include "events/local/components/les_animator.h"
#include "events/local/components/les_button_ui.h"
#include "events/local/components/les_coroutine_animation.h"
#include "events/local/components/les_events_transmitter.h"
#include "events/local/components/les_gobj_activator.h"
#include "events/local/components/les_material_property.h"
#include "events/local/components/les_particles_pool_spawner.h"
#include "events/local/components/les_sounds_2d.h"
#include "events/local/components/les_timeline_listener.h"
#include "events/local/components/les_timeline_player.h"
#include "events/local/components/les_trigger_actor.h"
#include "events/local/components/les_trigger_sender.h"
#include "events/local/components/les_virtual_camera.h"
#include "events/local/les_connector.h"
#include "events/local/les_events_channel.h"
#include "events/windows/ui_window_base.h"

namespace Oxa {

void RegisterEventTypes(engine::TypeRegistry& types) {
    types.Add<LESAggregator>();
    types.Add<LESConnector>();
    types.Add<LESEventsChannel>();

    // Only the type is handed over in these calls, as the template argument; no component is
    // created here.
    types.Add<CharacterVFXComponent>();
    types.Add<LES_Animator>();
    types.Add<LES_CoroutineAnimation>();
    types.Add<LES_EventsTransmitter>();
    types.Add<LES_GObjActivator>();
    types.Add<LES_MaterialProperty>();
    types.Add<LES_ParticlesPoolSpawner>();
    types.Add<LES_Sounds2D>();
    types.Add<LES_TimelinePlayer>();
    types.Add<LES_VirtualCamera>();

    types.Add<LES_AnimationStateEvent>();
    types.Add<LES_ButtonUI>();
    // An enumeration goes through AddEnum, unlike the classes around it.
    types.AddEnum<ButtonCue>();
    types.Add<LES_TimelineListener>();
    types.Add<LES_TimelineMarker>();
    types.Add<LES_TriggerActor>();
    types.Add<LES_TriggerSender>();

    // This class leaves no handler abstract, so it can serve as a window without being derived
    // from. UIManagerBase has no line here: it is a template and becomes a type only together with
    // a screen enumeration.
    types.Add<UIWindowBase>();
}

}  // namespace Oxa
