/*
 * Maps a fraction of time to progress through one formula for each curve.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/math.h"

namespace engine {
namespace {

/// Draws back by a tenth of the way before it sets off.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158F;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

float Eased(Ease ease, float fraction) {
    const float t = Clamp01(fraction);
    // The ends are returned as they are because the formulas can miss them: OutElastic would end
    // at about 0.9995.
    if (t == 0 || t == 1) return t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InBack: return InBack(t);
        // InBack played backwards, so it overshoots the end by a tenth.
        case Ease::OutBack: return 1 - InBack(1 - t);
        // A fading cosine: at t = 0.15 it stands at -1, which gives about 1.35.
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3F);
    }
    return t;
}

}  // namespace engine
