#pragma once

#include "toolkit/animation/custom_coroutine.h"

/// Starts a timed routine on a host: `CoroutinesEx::DoWait(this, 2)->ContinueWith([this] { Open(); });`
/// The forms without `from` start at the current value.
namespace Oxa::CoroutinesEx {

using Host = engine::Handle<engine::Component>;
using Started = CustomCoroutine::Pointer;
using Transform = CustomCoroutine::Transform;

Started Start(Host host, engine::Routine routine);

Started DoWait(Host host, float time);
/// With no frames to wait it ends inside this call, before a continuation can be attached.
Started DoWaitFrames(Host host, int frames);
/// `lerpAction` takes t, which ends a little above 1. It may give a `Wait`, which then takes the frame's place.
template <class Function>
Started DoCustomLerp(Host host, float duration, Function lerpAction) {
    return Start(host, CustomCoroutine::DoLerpCustomCo(duration, std::move(lerpAction)));
}

Started DoLerpPosition(Host host, Transform transform, float duration, engine::Vec3 from, engine::Vec3 to);
Started DoLerpPosition(Host host, Transform transform, float duration, engine::Vec3 to);
Started DoLerpPositionLocal(Host host, Transform transform, float duration, engine::Vec3 from, engine::Vec3 to);
Started DoLerpPositionLocal(Host host, Transform transform, float duration, engine::Vec3 to);
Started DoLerpRotation(Host host, Transform transform, float duration, engine::Quat from, engine::Quat to);
Started DoLerpRotation(Host host, Transform transform, float duration, engine::Quat to);
Started DoLerpRotationLocal(Host host, Transform transform, float duration, engine::Quat from, engine::Quat to);
Started DoLerpRotationLocal(Host host, Transform transform, float duration, engine::Quat to);
Started DoLerpScaleLocal(Host host, Transform transform, float duration, engine::Vec3 from, engine::Vec3 to);
Started DoLerpScaleLocal(Host host, Transform transform, float duration, engine::Vec3 to);

}  // namespace Oxa::CoroutinesEx
