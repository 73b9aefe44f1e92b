#pragma once

#include <memory>
#include <optional>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace Oxa {

/// A routine on a host, with an action that follows its end. Make it with `std::make_shared`, or with a starter of
/// `CoroutinesEx`; while it runs it keeps itself alive, so the caller may drop it.
class CustomCoroutine : public std::enable_shared_from_this<CustomCoroutine> {
public:
    using Pointer = std::shared_ptr<CustomCoroutine>;
    using Transform = engine::Handle<engine::Node>;

    explicit CustomCoroutine(engine::Handle<engine::Component> host) : rootComponent(host) {}

    Pointer SetIEnumerator(engine::Routine routine);
    /// Takes the first step now. Does nothing while it runs, or when the routine has been used up.
    Pointer Start();
    /// Replaces an earlier one. It runs only when the routine reaches its end, so never without the host.
    Pointer ContinueWith(engine::Action action);
    void Stop();
    bool IsRunning() const { return static_cast<bool>(activeCoroutine); }
    engine::RoutineHandle ActiveCoroutine() const { return activeCoroutine; }

    static engine::Routine DoWait(float time);
    static engine::Routine DoWaitFrames(int frames);
    static engine::Routine DoFor(int count, engine::Delegate<engine::Wait()> func);

    // A lerp's first t is one frame's share, and its last is the first above 1; it ends one step after that.
    // Only the custom ones see t unclamped.
    static engine::Routine DoLerpCustomCo(float duration, engine::Delegate<void(float)> lerpAction);
    /// Waits for what the function gives, in place of a frame.
    template <class Function>
    requires std::same_as<std::invoke_result_t<Function&, float>, engine::Wait>
    static engine::Routine DoLerpCustomCo(float duration, Function lerpAction) {
        return LerpSteps(duration, std::move(lerpAction));
    }
    static engine::Routine DoLerpPositionCo(Transform transform, float duration, engine::Vec3 from, engine::Vec3 to);
    static engine::Routine DoLerpPositionLocalCo(Transform transform, float duration, engine::Vec3 from,
                                                 engine::Vec3 to);
    static engine::Routine DoLerpRotationCo(Transform transform, float duration, engine::Quat from, engine::Quat to);
    static engine::Routine DoLerpRotationLocalCo(Transform transform, float duration, engine::Quat from,
                                                 engine::Quat to);
    static engine::Routine DoLerpScaleLocalCo(Transform transform, float duration, engine::Vec3 from, engine::Vec3 to);

private:
    static engine::Routine Run(Pointer self, engine::Routine routine);
    static engine::Routine LerpSteps(float duration, engine::Delegate<engine::Wait(float)> step);

    engine::Action continueWith;
    engine::Handle<engine::Component> rootComponent;
    std::optional<engine::Routine> coroutine;
    engine::RoutineHandle activeCoroutine;
};

}  // namespace Oxa
