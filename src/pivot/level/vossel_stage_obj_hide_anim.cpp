/*
 * Scales a node from its size at the start of play down to zero along a curve, then calls back
 * once. `Play` subscribes `Tick` to the fixed update, and `Stop` ends it early without the
 * callback.
 */
#include "pivot/level/vossel_stage_obj_hide_anim.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "pivot/vossel_updates.h"
#include "toolkit/frame_updates.h"

namespace Tarvenhold::Pivot {

using namespace engine;

VosselStageObjHideAnim::VosselStageObjHideAnim(Node& transform, const Curve& hideCurve, Action onComplete)
    : transform(&transform), hideCurve(hideCurve), OnCompleteCallback(std::move(onComplete)) {}

void VosselStageObjHideAnim::Play(float seconds) {
    if (std::exchange(isPlaying, true)) return;
    t = 0;
    duration = seconds > 0 ? seconds : 1;
    // Taken anew at each start, so a replay shrinks from the node's present size.
    startScale = transform->LocalScale();
    Oxa::FrameUpdates::Subscribe(Oxa::UpdateType::FixedUpdate, VosselUpdates::AIMove,
                                 {this, &VosselStageObjHideAnim::Tick});
}

void VosselStageObjHideAnim::Stop() {
    if (std::exchange(isPlaying, false)) Oxa::FrameUpdates::Unsubscribe({this, &VosselStageObjHideAnim::Tick});
}

void VosselStageObjHideAnim::Tick() {
    if (!isPlaying) return;  // stopped earlier in this very dispatch
    t += Time::kFixedDelta / duration;
    transform->SetLocalScale(Lerp(startScale, Vec3(0), hideCurve.Evaluate(t)));
    if (t < 1) return;
    // Stopping first clears `isPlaying`, so the callback can call `Play` again without being
    // ignored.
    Stop();
    OnCompleteCallback();
}

}  // namespace Tarvenhold::Pivot
