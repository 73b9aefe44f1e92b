#pragma once

#include "engine/scene/component.h"

namespace engine {
class SkinnedMeshRenderer;
class TailChain;
}  // namespace engine

namespace Tarvenhold {

/// One of a skin's own tentacles: it shrinks while the hook tentacle that it stands for is out, and then grows back.
class TentacleData final : public engine::Component {
public:
    void Init();
    void SetFillPercent(float fill);
    /// `t` is the progress of the shot.
    void SetHideFillPercent(float t) { SetFillPercent(hideCurve.Evaluate(engine::Clamp01(t))); }
    void ResetState();
    void SetActive(bool active);
    void RunShowAnim();
    void StopShowAnim() { StopAllRoutines(); }

private:
    void SetMaterialFill(float fill);
    engine::Routine Regrow();

    float initTailLength = 0;

    engine::Handle<engine::TailChain> tailAnimator;
    engine::Handle<engine::SkinnedMeshRenderer> meshRenderer;
    std::string fillMatProperty = "_Fill";
    bool allowAnimateMaterial = false;
    bool allowAnimateTail = false;
    engine::Curve hideCurve;
    engine::Curve showCurve;
    float showTime = 0;
    ENGINE_FIELDS(TentacleData, tailAnimator, meshRenderer, fillMatProperty, allowAnimateMaterial, allowAnimateTail,
                  hideCurve, showCurve, showTime)
};

}  // namespace Tarvenhold
