#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine {

/// Where a ray first meets a shape.
struct ShapeHit {
    float distance = 0;
    Vec3 normal;
};

/// A collider's volume in the world: all that lies within `radius` of a core.
/// The core is a point for a sphere, a line along y for a capsule, and all there is to a box.
struct ColliderShape {
    enum class Kind { Sphere, Capsule, Box };

    /// The nearest place where a ball of that radius lies outside the volume.
    Vec3 PushOut(Vec3 point, float ballRadius) const;
    bool TouchesBall(Vec3 point, float ballRadius) const;
    /// The direction has length 1. A ray that starts inside meets nothing.
    std::optional<ShapeHit> Cast(const Ray& ray) const;
    Bounds WorldBounds() const;

    Kind kind = Kind::Sphere;
    Vec3 center;
    Quat rotation;
    Vec3 halfCore;
    float radius = 0;
};

}  // namespace engine
