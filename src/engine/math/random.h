#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

/// A seedable generator that gives the same numbers on every machine. Its state is its value: copy it to save it.
class RandomGenerator {
public:
    RandomGenerator() : RandomGenerator(0) {}
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    /// From `min` up to but without `end`; `min` when the range is empty.
    int Range(int min, int end);
    /// Both bounds included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// The game's generator, seeded at start-up. What is only for show (particles, shakes) uses one of its own.
RandomGenerator& Random();

}  // namespace engine
