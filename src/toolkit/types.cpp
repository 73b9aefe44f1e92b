/*
 * Adds the toolkit's types to the engine's type registry in one call, keeping no state of its own.
 */
#include "toolkit/types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/content/types.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "toolkit/animation/color_extentions.h"
#include "toolkit/animation/coroutine_animation.h"
#include "toolkit/animation/coroutine_animations_updater.h"
#include "toolkit/audio/audio_manager_2d.h"
#include "toolkit/data_system/data_systems_updater.h"
#include "toolkit/floating_text/floating_text_component.h"
#include "toolkit/frame_updates.h"
#include "toolkit/pool/pools_master.h"
#include "toolkit/pool/raw_fx_pool.h"
#include "toolkit/spread/spread_item.h"
#include "toolkit/utils/proxy_scene_object.h"
#include "toolkit/utils/scenes_manager.h"
#include "toolkit/utils/transform_control.h"
#include "toolkit/utils/transform_locker_component.h"

namespace Oxa {

void RegisterToolkitTypes(engine::TypeRegistry& types) {
    types.Add<FrameUpdates>();
    types.Add<PoolsMaster>();
    types.Add<RawFXPool>();
    types.Add<DataSystemsUpdater>();

    // This is the only type here that also registers methods. The names are plain strings beside
    // the member pointers, so renaming a member function leaves its registered name as it was,
    // while editing a string changes the name that lookups have to use.
    types.Add<CoroutineAnimation>()
        .Method("Resume", &CoroutineAnimation::Resume)
        .Method("Pause", &CoroutineAnimation::Pause)
        .Method("Stop", &CoroutineAnimation::Stop)
        .Method("ResetAnim", &CoroutineAnimation::ResetAnim);
    types.Add<CoroutineAnimationsUpdater>();
    types.Add<CoroutineImageAnimationExtention>();
    types.Add<CoroutineSpriteAnimationExtention>();
    types.Add<CoroutineTextUIAnimationExtention>();

    types.Add<AudioManager2D>();
    types.Add<FloatingTextComponent>();
    // Its own fields, the two effect containers, are declared in its header with ENGINE_FIELDS, so
    // a new field is listed there and not here.
    types.Add<SpreadItem>();

    types.Add<ProxySceneObject>();
    types.Add<ScenesManager>();
    types.Add<TransformControlOptimized>();
    types.Add<TransformControlUniversal>();
    types.Add<TransformLockerComponent>();
}

}  // namespace Oxa
