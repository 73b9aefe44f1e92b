/*
 * Steps a 64-bit state once per draw and scrambles it into 32 bits, from which the integers,
 * floats and points are all built. How many draws were made before therefore decides what a call
 * returns.
 */
#include "engine/math/random.h"

#include "engine/core/statics.h"

namespace engine {

std::uint32_t RandomGenerator::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;  // SplitMix64
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomGenerator::Range(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    // The high half of the product picks the step: for 2 up to 5, a draw of 0x80000000 times 3
    // gives 1, so 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomGenerator::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

float RandomGenerator::Value() {
    return static_cast<float>(Next() >> 8) / 0xffffff;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        // Braces fix the draws' order from left to right, which parentheses would not.
        const Vec2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (SquaredLength(point) <= 1) return point;
    }
}

Vec3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (SquaredLength(point) <= 1) return point;
    }
}

Vec3 RandomGenerator::OnUnitSphere() {
    for (;;) {
        const Vec3 point = InsideUnitSphere();
        if (SquaredLength(point) > 1e-4F) return Normalized(point);
    }
}

RandomGenerator& Random() {
    return Static<RandomGenerator>();
}

}  // namespace engine
