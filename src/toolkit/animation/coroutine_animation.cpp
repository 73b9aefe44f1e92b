/*
 * Plays curves on a node's position, rotation and scale. Play sets direction, speed and length,
 * and Resume hands the animation to CoroutineAnimationsUpdater, which calls OnStarted, then Tick
 * while IsPlaying holds, and OnStopped after dropping it. currAnimationT runs from 0 to 1, or from
 * 1 to 0 in reverse, and both the curves and the extensions are evaluated at it.
 */
#include "toolkit/animation/coroutine_animation.h"

#include <cmath>

#include "engine/scene/time.h"
#include "toolkit/animation/coroutine_animations_updater.h"

namespace Oxa::inline Animation {

using namespace engine;

Vec3 AnimateCurves::Evaluate(float t, Vec3 start) const {
    // A run's last step can overshoot: 1.03 is read as 1, so the pose ends exactly on the curve's
    // end.
    t = Clamp01(t);
    return {useX ? curveX.Evaluate(t) : start.x, useY ? curveY.Evaluate(t) : start.y,
            useZ ? curveZ.Evaluate(t) : start.z};
}

void CoroutineAnimation::TryInit() {
    if (std::exchange(isInited, true)) return;
    // Read once, before a curve has written to the node, because SetInitState returns to this
    // pose.
    origin = ReadChannels();
    GetNode().CollectComponents<ICoAnimationExtention>(extentionAnims);
    for (const Handle<ICoAnimationExtention>& extention : extentionAnims) extention->Init();
}

void CoroutineAnimation::OnEnable() {
    if (isPaused) {
        Resume();
    } else if (playOnEnable) {
        Play();
    }
}

void CoroutineAnimation::Play(float playbackSpeed, float overrideDuration, bool isReverse) {
    reverse = isReverse;
    speed = playbackSpeed;
    // Only a negative value picks the configured length; 0 is taken as given.
    runDuration = overrideDuration < 0 ? duration : overrideDuration;
    Resume();
}

void CoroutineAnimation::Resume() {
    TryInit();
    // This also clears isPaused, so OnStarted begins a new run instead of continuing the old one.
    if (resetOnPlay) ResetAnim();
    isPlaying = false;
    isDirty = true;
    // Still listed from an earlier run: a second entry would tick it twice in each pass, so it is
    // only restarted.
    if (std::exchange(isInUpdatesSystem, true)) return OnStarted();
    CoroutineAnimationsUpdater::Instance().AddListener(*this);
}

void CoroutineAnimation::Pause() {
    if (!IsPlaying()) return;
    isPaused = true;
    isPlaying = false;
}

void CoroutineAnimation::ResetAnim() {
    TryInit();
    isPaused = false;
    isPlaying = false;
    currAnimationT = StartTime();
    SetInitState();
}

void CoroutineAnimation::SetInitState() {
    if (!std::exchange(isDirty, false)) return;
    WriteChannels(origin);
    SetExtentionsTime(StartTime());
}

void CoroutineAnimation::OnStarted() {
    isPlaying = true;
    lastRealtimeUpdate = Time::UnscaledNow();
    // A resumed run keeps its time and its relative starting pose.
    if (std::exchange(isPaused, false)) return;
    if (animateType == AnimateType::Relative) startRelative = ReadChannels();
    currAnimationT = StartTime();
}

void CoroutineAnimation::OnStopped() {
    isPlaying = false;
    // Cleared before the end event, so that a listener which calls Play gets the animation listed
    // again.
    isInUpdatesSystem = false;
    if (!IsAtEnd()) return;
    OnAnimationEnd();
    if (disableOnEnd) GetNode().SetActive(false);
}

void CoroutineAnimation::Tick() {
    // With a length of 2, a speed of 2 and a frame of 0.02 the step is 0.02 / 4 = 0.005. A zero
    // divisor gives infinity or NaN, which the next line leaves out.
    const float step = GetDeltaTime() / (runDuration * speed);
    if (std::isfinite(step)) currAnimationT += reverse ? -step : step;
    SetExtentionsTime(currAnimationT);
    WriteChannels(animateType == AnimateType::Override ? OverrideChannels() : RelativeChannels());
    OnProgressEvent(currAnimationT);
    // Going back to the start within the tick keeps IsPlaying true, so a loop does not raise
    // OnAnimationEnd. The overshoot is dropped: 1.02 becomes 0, not 0.02.
    if (isLoop && IsAtEnd()) currAnimationT = StartTime();
}

float CoroutineAnimation::GetDeltaTime() {
    if (updateMethod == UpdateMethod::FixedUpdate) return Time::kFixedDelta;
    if (updateMethod != UpdateMethod::RealtimeUpdate) return Time::Delta();
    const float now = Time::UnscaledNow();
    // OnStarted renews the stored time, so a pause does not count as elapsed.
    return now - std::exchange(lastRealtimeUpdate, now);
}

void CoroutineAnimation::SetExtentionsTime(float t) const {
    for (const Handle<ICoAnimationExtention>& extention : extentionAnims) {
        if (extention) extention->SetTime(t);
    }
}

CoroutineAnimation::Channels CoroutineAnimation::OverrideChannels() const {
    // Axes without a curve get their present value, so what other code did to them is kept.
    const Channels current = ReadChannels();
    return {positionCurves.Evaluate(currAnimationT, current.position),
            rotationCurves.Evaluate(currAnimationT, current.rotation),
            scaleCurves.Evaluate(currAnimationT, current.scale)};
}

CoroutineAnimation::Channels CoroutineAnimation::RelativeChannels() const {
    const float t = currAnimationT;
    // Unused axes get the neutral value, 0 for a sum and 1 for a product. From a starting scale of
    // 2, a curve value of 1.5 gives 3.5 or 3.
    const Vec3 scale = relativeScaleOpMode == ScaleOpMode::Plus
                           ? startRelative.scale + scaleCurves.Evaluate(t, Vec3(0))
                           : startRelative.scale * scaleCurves.Evaluate(t, Vec3(1));
    return {startRelative.position + positionCurves.Evaluate(t, Vec3(0)),
            startRelative.rotation + rotationCurves.Evaluate(t, Vec3(0)), scale};
}

CoroutineAnimation::Channels CoroutineAnimation::ReadChannels() const {
    const Pose& pose = spaceType == AnimateSpaceType::World ? GetNode().WorldPose() : GetNode().LocalPose();
    return {pose.position, animateRotation ? EulerAngles(pose.rotation) : Vec3(0), GetNode().LocalScale()};
}

void CoroutineAnimation::WriteChannels(const Channels& channels) const {
    Node& target = GetNode();
    const bool inWorld = spaceType == AnimateSpaceType::World;
    if (animatePosition) inWorld ? target.SetPosition(channels.position) : target.SetLocalPosition(channels.position);
    if (animateRotation) {
        const Quat rotation = Euler(channels.rotation);
        inWorld ? target.SetRotation(rotation) : target.SetLocalRotation(rotation);
    }
    if (animateScale) target.SetLocalScale(channels.scale);
}

}  // namespace Oxa::inline Animation
