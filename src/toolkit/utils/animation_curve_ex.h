#pragma once

#include "engine/math/curve.h"

/// The times of a curve's first and last key; 0 without keys.
namespace Oxa::AnimationCurveEx {

inline float GetMinTime(const engine::Curve& curve) {
    return curve.keys.empty() ? 0 : curve.keys.front().time;
}
inline float GetMaxTime(const engine::Curve& curve) {
    return curve.keys.empty() ? 0 : curve.keys.back().time;
}

}  // namespace Oxa::AnimationCurveEx
