#pragma once

#include "engine/core/delegate.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace engine {
class Node;
}

namespace Tarvenhold::Pivot {

/// Shrinks an object to nothing, in fixed steps. The curve has to outlive it.
class VosselStageObjHideAnim final : public engine::Tracked {
public:
    VosselStageObjHideAnim(engine::Node& transform, const engine::Curve& hideCurve, engine::Action onComplete);

    /// Does nothing while playing. A duration of 0 or less means one second.
    void Play(float seconds);
    void Stop();

private:
    void Tick();

    engine::Handle<engine::Node> transform;
    const engine::Curve& hideCurve;
    engine::Action OnCompleteCallback;
    engine::Vec3 startScale;
    float t = 0;
    float duration = 1;
    bool isPlaying = false;
};

}  // namespace Tarvenhold::Pivot
