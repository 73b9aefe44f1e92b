#pragma once

#include "engine/math/random.h"

/// A vector as a range: its minimum in x, its maximum in y.
namespace Oxa::Vector2Ex {

inline float GetMin(engine::Vec2 vector) {
    return vector.x;
}
inline float GetMax(engine::Vec2 vector) {
    return vector.y;
}
/// Both bounds included.
inline float RandomRange(engine::Vec2 vector) {
    return engine::Random().Range(vector.x, vector.y);
}
/// A whole number between the truncated bounds, without the upper one.
inline float RandomRangeInt(engine::Vec2 vector) {
    return static_cast<float>(engine::Random().Range(engine::ToInt(vector.x), engine::ToInt(vector.y)));
}

}  // namespace Oxa::Vector2Ex
