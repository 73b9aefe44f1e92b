#pragma once

#include "engine/math/math.h"

namespace engine::ui {

/// An upright rectangle; y is up.
struct Area {
    Vec2 min{};
    Vec2 max{};

    static Area Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return At({0.5f, 0.5f}); }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Area Overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// `edges` are left, top, right, bottom, as everywhere in the interface.
    Area Inset(Vec4 edges) const { return {min + Vec2(edges.x, edges.w), max - Vec2(edges.z, edges.y)}; }

    bool operator==(const Area&) const = default;
};

}  // namespace engine::ui
