/*
 * Wraps timed routines in a CustomCoroutine and starts them on a host component. The waits and
 * lerps all end in Start, which returns the shared pointer that a continuation can be attached to.
 * The forms without a starting value read it from the transform and call the full form.
 */
#include "toolkit/animation/coroutines_ex.h"

namespace Oxa::CoroutinesEx {

using namespace engine;

Started Start(Host host, Routine routine) {
    // The routine is set before the start, so that there is something to run when the host takes
    // it.
    return std::make_shared<CustomCoroutine>(host)->SetIEnumerator(std::move(routine))->Start();
}

Started DoWait(Host host, float time) {
    return Start(host, CustomCoroutine::DoWait(time));
}

Started DoWaitFrames(Host host, int frames) {
    return Start(host, CustomCoroutine::DoWaitFrames(frames));
}

Started DoLerpPosition(Host host, Transform transform, float duration, Vec3 from, Vec3 to) {
    // Both ends have the same type, so swapping them still compiles and plays the move backwards.
    return Start(host, CustomCoroutine::DoLerpPositionCo(transform, duration, from, to));
}

Started DoLerpPosition(Host host, Transform transform, float duration, Vec3 to) {
    // The position is read during this call, so the transform must be alive here, and a move made
    // later does not change the starting point.
    return DoLerpPosition(host, transform, duration, transform->Position(), to);
}

Started DoLerpPositionLocal(Host host, Transform transform, float duration, Vec3 from, Vec3 to) {
    return Start(host, CustomCoroutine::DoLerpPositionLocalCo(transform, duration, from, to));
}

Started DoLerpPositionLocal(Host host, Transform transform, float duration, Vec3 to) {
    // Start and target are both relative to the parent, so the motion follows a parent that moves.
    return DoLerpPositionLocal(host, transform, duration, transform->LocalPosition(), to);
}

Started DoLerpRotation(Host host, Transform transform, float duration, Quat from, Quat to) {
    return Start(host, CustomCoroutine::DoLerpRotationCo(transform, duration, from, to));
}

Started DoLerpRotation(Host host, Transform transform, float duration, Quat to) {
    // Reads the world rotation to match the world-space routine; the local one would start from a
    // wrong angle under a turned parent.
    return DoLerpRotation(host, transform, duration, transform->Rotation(), to);
}

Started DoLerpRotationLocal(Host host, Transform transform, float duration, Quat from, Quat to) {
    return Start(host, CustomCoroutine::DoLerpRotationLocalCo(transform, duration, from, to));
}

Started DoLerpRotationLocal(Host host, Transform transform, float duration, Quat to) {
    return DoLerpRotationLocal(host, transform, duration, transform->LocalRotation(), to);
}

Started DoLerpScaleLocal(Host host, Transform transform, float duration, Vec3 from, Vec3 to) {
    return Start(host, CustomCoroutine::DoLerpScaleLocalCo(transform, duration, from, to));
}

Started DoLerpScaleLocal(Host host, Transform transform, float duration, Vec3 to) {
    return DoLerpScaleLocal(host, transform, duration, transform->LocalScale(), to);
}

}  // namespace Oxa::CoroutinesEx
