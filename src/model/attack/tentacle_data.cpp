/*
 * Shrinks and regrows a skin's tentacle through one fill value, which can drive a material
 * property, the tail length or both. Init must run first, as it records the length that later
 * fills multiply.
 */
#include "model/attack/tentacle_data.h"

#include "engine/animation/tail_chain.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/time.h"

using namespace engine;

namespace Tarvenhold {

void TentacleData::Init() {
    initTailLength = tailAnimator->LengthMultiplier();
}

void TentacleData::SetFillPercent(float fill) {
    SetMaterialFill(fill);
    if (allowAnimateTail) tailAnimator->SetLengthMultiplier(initTailLength * fill);
}

void TentacleData::ResetState() {
    tailAnimator->SetLengthMultiplier(initTailLength);
    SetMaterialFill(1);
}

void TentacleData::SetMaterialFill(float fill) {
    if (allowAnimateMaterial) meshRenderer->OwnMaterial().SetFloat(Material::PropertyId(fillMatProperty), fill);
}

void TentacleData::SetActive(bool active) {
    meshRenderer->SetEnabled(active);
}

void TentacleData::RunShowAnim() {
    if (GetNode().IsActiveInHierarchy()) StartRoutine(Regrow());
}

Routine TentacleData::Regrow() {
    // The loop ends after a value above 1 was evaluated: with a showTime of 0.5 and frames of 0.2,
    // t runs 0.4, 0.8, 1.2.
    for (float t = 0; t <= 1;) {
        t += Time::Delta() / showTime;
        SetFillPercent(showCurve.Evaluate(t));
        co_await NextFrame();
    }
}

}  // namespace Tarvenhold
