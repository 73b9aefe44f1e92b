/*
 * Resolves how many edibles a stage entry asks for, and measures the stage's transition curves.
 */
#include "pivot/level/stage.h"

#include "engine/math/random.h"
#include "toolkit/utils/animation_curve_ex.h"

namespace Tarvenhold::Pivot {

using namespace engine;

int EdiblePrefab::Count() const {
    return useRandomRange ? ToInt(Random().Range(countRange.x, countRange.y)) : count;
}

int EdiblePrefab::MinCount() const {
    return useRandomRange ? ToInt(countRange.x) : count;
}

int EdiblePrefab::MaxCount() const {
    return useRandomRange ? ToInt(countRange.y) : count;
}

// Overwrites any durations read from content, so it must run before a transition relies on them.
void Stage::Init() {
    cameraState.transitionCurveDuration = Oxa::AnimationCurveEx::GetMaxTime(cameraState.transitionCurve);
    playerState.transitionCurveDuration = Oxa::AnimationCurveEx::GetMaxTime(playerState.transitionCurve);
}

}  // namespace Tarvenhold::Pivot
