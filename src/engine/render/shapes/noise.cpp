/*
 * Hashes a place and a seed into a repeatable number, and blends such numbers between the corners
 * of a unit grid where gradual change is wanted.
 */
#include "engine/render/shapes/noise.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

std::uint32_t Mixed(std::uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return bits ^ (bits >> 16);
}

}  // namespace

float Noise(Vec3 place, int seed) {
    std::uint32_t bits = Mixed(static_cast<std::uint32_t>(seed) + 0x9e3779b9u);
    // Adding zero turns a negative zero into a positive one.
    for (int axis = 0; axis < 3; ++axis) bits = Mixed(bits + std::bit_cast<std::uint32_t>(place[axis] + 0.0f));
    // A float holds 24 bits exactly, so dropping the low 8 keeps the result from rounding up to 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float SmoothNoise(Vec2 place, int seed) {
    const Vec2 corner = glm::floor(place);
    const Vec2 blend = glm::smoothstep(Vec2(0), Vec2(1), place - corner);
    const auto row = [&](float y) {
        return glm::mix(Noise({corner.x, y, 0}, seed), Noise({corner.x + 1, y, 0}, seed), blend.x);
    };
    return glm::mix(row(corner.y), row(corner.y + 1), blend.y);
}

}  // namespace engine
