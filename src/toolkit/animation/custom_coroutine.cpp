/*
 * Runs a routine on a host component and then calls a follow-up action, and builds the waits and
 * lerps such routines are made of. A routine is first stored; Start then wraps it in Run and hands
 * it to the host, which drives it from there. The lerp builders for nodes differ only in the
 * setter they pass, and they all end in LerpSteps, which turns frame time into a fraction t.
 */
#include "toolkit/animation/custom_coroutine.h"

#include "engine/scene/time.h"
#include "toolkit/utils/yielders.h"

namespace Oxa {

using namespace engine;

namespace {

template <class Value>
Routine LerpOf(Handle<Node> transform, void (Node::*set)(Value), float duration, Value from, Value to) {
    // The lambda returns nothing, which selects the overload that waits one frame after each step.
    // It captures by value because the routine outlives this call.
    return CustomCoroutine::DoLerpCustomCo(duration, [=](float t) { ((*transform).*set)(Lerp(from, to, t)); });
}

}  // namespace

CustomCoroutine::Pointer CustomCoroutine::SetIEnumerator(Routine routine) {
    coroutine.emplace(std::move(routine));
    return shared_from_this();
}

CustomCoroutine::Pointer CustomCoroutine::Start() {
    Pointer self = shared_from_this();
    if (IsRunning() || !coroutine) return self;
    Routine routine = Run(self, std::move(*coroutine));
    // A moved-from optional still counts as filled, so without the reset a later Start would run a
    // spent routine.
    coroutine.reset();
    activeCoroutine = rootComponent->StartRoutine(std::move(routine));
    return self;
}

CustomCoroutine::Pointer CustomCoroutine::ContinueWith(Action action) {
    continueWith = std::move(action);
    return shared_from_this();
}

void CustomCoroutine::Stop() {
    activeCoroutine.Stop();
}

Routine CustomCoroutine::Run(Pointer self, Routine routine) {
    co_await std::move(routine);
    // The action is read only here, so one set while the routine runs still takes effect.
    self->continueWith();
}

Routine CustomCoroutine::DoWait(float time) {
    co_await Yielders::Get(time);
}

Routine CustomCoroutine::DoWaitFrames(int frames) {
    return DoFor(frames, &NextFrame);
}

Routine CustomCoroutine::DoFor(int count, Delegate<Wait()> func) {
    for (int i = 0; i < count; ++i) co_await func();
}

Routine CustomCoroutine::LerpSteps(float duration, Delegate<Wait(float)> step) {
    for (float t = 0; t <= 1;) {
        // Advancing comes before the step: with a duration of 1 and frames of 0.25, the steps get
        // 0.25, 0.5, 0.75, 1 and 1.25.
        t += Time::Delta() / duration;
        co_await step(t);
    }
}

Routine CustomCoroutine::DoLerpCustomCo(float duration, Delegate<void(float)> lerpAction) {
    return LerpSteps(duration, [lerpAction](float t) {
        lerpAction(t);
        return NextFrame();
    });
}

Routine CustomCoroutine::DoLerpPositionCo(Transform transform, float duration, Vec3 from, Vec3 to) {
    return LerpOf(transform, &Node::SetPosition, duration, from, to);
}

Routine CustomCoroutine::DoLerpPositionLocalCo(Transform transform, float duration, Vec3 from, Vec3 to) {
    return LerpOf(transform, &Node::SetLocalPosition, duration, from, to);
}

Routine CustomCoroutine::DoLerpRotationCo(Transform transform, float duration, Quat from, Quat to) {
    return LerpOf(transform, &Node::SetRotation, duration, from, to);
}

Routine CustomCoroutine::DoLerpRotationLocalCo(Transform transform, float duration, Quat from, Quat to) {
    return LerpOf(transform, &Node::SetLocalRotation, duration, from, to);
}

Routine CustomCoroutine::DoLerpScaleLocalCo(Transform transform, float duration, Vec3 from, Vec3 to) {
    return LerpOf(transform, &Node::SetLocalScale, duration, from, to);
}

}  // namespace Oxa
