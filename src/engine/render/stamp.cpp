/*
 * Paints the built-in stamps into one strip of coverage bytes. PaintStamps maps each pixel to a
 * place in its cell, Coverage picks the outline for that cell, and Inside turns a distance, with 1
 * on the outline, into a soft edge.
 */
#include "engine/render/stamp.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"
#include "engine/render/mesh_data.h"

namespace engine {
namespace {

/// Stamps end short of their cell, so that filtering never reaches a neighbour.
constexpr float kMargin = 1.06f;

float Inside(float distance, float softness = 0.05f) {
    return 1 - glm::smoothstep(1 - softness, 1.0f, distance);
}

/// 1 on the outline of a star whose valleys are at `valley` of its radius.
float StarDistance(Vec2 p, int points, float valley) {
    const float sector = glm::radians(180.0f) / static_cast<float>(points);
    // Folds all points of the star onto half of one: with five points, the angle ends up between 0
    // at a tip and 36 degrees at a valley.
    const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), 2 * sector));
    const Vec2 folded = glm::length(p) * Vec2(std::cos(angle), std::sin(angle));
    return folded.x + folded.y * (1 - valley * std::cos(sector)) / (valley * std::sin(sector));
}

float Coverage(Stamp stamp, Vec2 p) {
    const float radius = glm::length(p);
    switch (stamp) {
        case Stamp::disc: return Inside(radius);
        // Hollow up to a radius of 0.79 and full from 0.84 to 0.95.
        case Stamp::ring: return Inside(radius) - Inside(radius + 0.16f);
        case Stamp::star: return Inside(StarDistance(p, 5, 0.52f), 0.08f);
        case Stamp::blot: return Inside(radius, 0.3f);
        // A square with rounded corners: the distance is taken from an inner square that reaches
        // 0.6 each way.
        case Stamp::slab: return Inside(glm::length(glm::max(glm::abs(p) - 0.6f, 0.0f)) + 0.6f, 0.25f);
    }
    return 0;
}

}  // namespace

std::vector<std::uint8_t> PaintStamps() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kStampPixels; ++y) {
        for (int x = 0; x < kStampPixels * kStampCount; ++x) {
            const Vec2 place = (Vec2(x % kStampPixels, y) + 0.5f) * (2.0f / kStampPixels) - 1.0f;
            pixels.push_back(ToByte(Coverage(static_cast<Stamp>(x / kStampPixels), place * kMargin)));
        }
    }
    return pixels;
}

}  // namespace engine
