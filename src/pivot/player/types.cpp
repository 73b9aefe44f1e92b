/*
 * Registers the player's types with the engine: the stored position record, the enums and then the
 * component classes. The headers above bring in full definitions of types that the player's own
 * headers merely declare, such as VenomeModelCtrl.
 */
#include "pivot/player/types.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/types.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/serializer.h"
#include "model/attack/player_targets_detector.h"
#include "model/attack/player_tentacle.h"
#include "model/legs/venome_model_ctrl.h"
#include "pivot/player/align_to_ground_on_awake.h"
#include "pivot/player/bones_culling.h"
#include "pivot/player/camera_ctrl.h"
#include "pivot/player/player_color_setter.h"
#include "pivot/player/player_ctrl.h"
#include "pivot/player/player_events.h"
#include "pivot/player/player_events_component.h"
#include "pivot/player/player_last_position_save.h"
#include "pivot/player/player_models.h"
#include "pivot/player/safe_respawn.h"
#include "pivot/world_ui/actor_world_ui.h"
#include "pivot/world_ui/ui_arrow_to_point.h"

namespace Tarvenhold::Pivot {

void RegisterPlayerTypes(engine::TypeRegistry& types) {
    // This is the record that PlayerLastPositionSave writes and reads back. It goes through the
    // storage call and not through `types`, unlike the rest.
    engine::RegisterStored<Vector3Serializable>();

    // These enums are declared at namespace level. The nested PEventsContainer::Actions is not
    // added here; it has its own ReadValue, which reads it as flags.
    types.AddEnum<BabyVenomeLimbType>();
    types.AddEnum<BacteriaLimbType>();
    types.AddEnum<NormalVenomeLimbType>();
    types.AddEnum<VosselPlayerEvents>();
    types.AddEnum<Vossel_Player_States>();

    types.Add<AlignToGroundOnAwake>();
    types.Add<SafeRespawn>();
    // The concrete models are added one by one; their template base is not registered itself.
    types.Add<BabyVenomeModel>();
    types.Add<BacteriaModel>();
    types.Add<BonesStimulatorController>();
    types.Add<BonesVisibilityController>();
    types.Add<CameraCtrl>();
    types.Add<NormalVenomeModel>();
    types.Add<PlayerColorSetter>();
    types.Add<PlayerCtrl>();
    types.Add<PlayerEventsComponent>();
}

}  // namespace Tarvenhold::Pivot
