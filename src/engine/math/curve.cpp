/*
 * Evaluates keyed curves and colour gradients. Both deal with empty lists and times outside the
 * ends first, then find the piece by binary search, so the keys must be in order of time. The
 * other methods only build keys or set their slopes.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "engine/math/math.h"

namespace engine {
namespace {

// Keys at the same time get a level slope instead of a division by zero.
float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.Straighten();
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // Slopes left at 0 make the curve start and stop gently.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that NaN ends here too.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // Among keys at one time this passes them all, so `span` is above 0 and the value jumps there.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // From (0, 0) to (1, 1) with slopes of 1, a quarter of the way gives 0.09375 here and 0.15625
    // from the blend: 0.25, a straight line.
    const float slopes = span * t * u * (from.outSlope * u - next->inSlope * t);
    return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) + slopes;
}

void Curve::Straighten() {
    for (std::size_t i = 1; i < keys.size(); ++i) keys[i - 1].outSlope = keys[i].inSlope = Slope(keys[i - 1], keys[i]);
}

void Curve::Smooth() {
    Straighten();
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        Key& key = keys[i];
        const float product = key.inSlope * key.outSlope;
        // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. At a peak or a dip
        // the signs differ, and the slope is 0.
        key.inSlope = key.outSlope = product > 0 ? 2 * product / (key.inSlope + key.outSlope) : 0;
    }
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return kWhite;
    if (!(time > stops.front().time)) return stops.front().color;
    if (time >= stops.back().time) return stops.back().color;

    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    const Stop& from = *std::prev(next);
    return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

}  // namespace engine
