#pragma once

#include "engine/core/enum.h"

namespace Oxa::inline Animation {

/// When an animation is ticked. Data systems have a twin, so write `Animation::UpdateMethod`.
enum class UpdateMethod { Update, LateUpdate, FixedUpdate, RealtimeUpdate };
ENGINE_ENUM(UpdateMethod, Update, LateUpdate, FixedUpdate, RealtimeUpdate)

/// What the updater knows of an animation.
class ICoroutineAnimation {
public:
    virtual ~ICoroutineAnimation() = default;

    /// Whether it wants further ticks.
    virtual bool IsPlaying() const = 0;
    virtual float CurrAnimationTime() const = 0;
    virtual UpdateMethod GetUpdateMethod() const = 0;
    /// Before the first tick.
    virtual void OnStarted() = 0;
    /// After the updater has let go of it.
    virtual void OnStopped() = 0;
    virtual void Tick() = 0;
};

/// A component that follows the normalised time of the curve animation beside it.
class ICoAnimationExtention {
public:
    virtual ~ICoAnimationExtention() = default;

    virtual void Init() = 0;
    virtual void SetTime(float t) = 0;
    virtual void ResetState() = 0;
};

}  // namespace Oxa::inline Animation
