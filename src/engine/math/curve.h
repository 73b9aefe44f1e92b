#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A value over time: cubic pieces between keys, held level outside them. Without keys it is 0.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    /// Sets the slopes so that the curve runs straight from key to key.
    void Straighten();
    /// Sets the slopes so that the curve flows through its keys without overshooting them.
    void Smooth();

    /// In order of time.
    std::vector<Key> keys;
};

/// A colour over time, held outside its stops. Without stops it is white.
struct Gradient {
    struct Stop {
        float time = 0;
        Color color;
    };

    Color Evaluate(float time) const;

    /// In order of time.
    std::vector<Stop> stops;
};

}  // namespace engine
