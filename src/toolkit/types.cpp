#include "toolkit/types.h"

#include "engine/content/types.h"
#include "toolkit/animation/color_extentions.h"
#include "toolkit/animation/coroutine_animation.h"
#include "toolkit/animation/coroutine_animations_updater.h"
#include "toolkit/data_system/data_systems_updater.h"
#include "toolkit/frame_updates.h"
#include "toolkit/pool/pools_master.h"
#include "toolkit/pool/raw_fx_pool.h"
#include "toolkit/utils/proxy_scene_object.h"
#include "toolkit/utils/transform_locker_component.h"

namespace Oxa {

void RegisterToolkitTypes(engine::TypeRegistry& types) {
    types.Add<FrameUpdates>();
    types.Add<PoolsMaster>();
    types.Add<RawFXPool>();
    types.Add<DataSystemsUpdater>();

    types.Add<CoroutineAnimation>()
        .Method("Resume", &CoroutineAnimation::Resume)
        .Method("Pause", &CoroutineAnimation::Pause)
        .Method("Stop", &CoroutineAnimation::Stop)
        .Method("ResetAnim", &CoroutineAnimation::ResetAnim);
    types.Add<CoroutineAnimationsUpdater>();
    types.Add<CoroutineImageAnimationExtention>();
    types.Add<CoroutineSpriteAnimationExtention>();
    types.Add<CoroutineTextUIAnimationExtention>();

    types.Add<ProxySceneObject>();
    types.Add<TransformLockerComponent>();
}

}  // namespace Oxa
