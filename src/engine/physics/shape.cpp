/*
 * Answers where a ray meets a collider's volume, whether a ball touches it and where the ball
 * would be clear of it. Points and rays are first taken into the shape's own space, where the core
 * lies centred along the axes, and results are turned back into the world. Most answers come from
 * the distance to the core, compared with the radius around it; ray casts then go to the box or to
 * the capsule, which also serves for spheres.
 */
#include "engine/physics/shape.h"

namespace engine {
namespace {

/// How far along the ray it enters a ball around the origin. The direction may be short, but not zero.
std::optional<float> EnterBall(Vec3 origin, Vec3 direction, float radius) {
    // Measured from the point of closest approach, which stays exact for a ray from far away.
    const float rate = SquaredLength(direction);
    const float closest = -Dot(origin, direction) / rate;
    const float depth = radius * radius - SquaredLength(origin + direction * closest);
    if (depth < 0) return std::nullopt;
    // Distances count in lengths of the direction, so a flattened direction still gives distances
    // along the full ray. From (0, 0, -5) towards (0, 0, 1) with radius 1, closest is 5, depth 1
    // and the result 4. A ball behind the origin or around it gives a negative value and no hit.
    const float distance = closest - std::sqrt(depth / rate);
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<ShapeHit> CastCapsule(const Ray& ray, float halfLength, float radius) {
    // Flattened, the side is a circle in the ground plane. A ray that is nearly vertical has no
    // flat direction to divide by and can meet only the caps; for a sphere both caps are the same
    // ball.
    if (halfLength > 0 && SquaredLength(Flat(ray.direction)) > 1e-12F) {
        const auto side = EnterBall(Flat(ray.origin), Flat(ray.direction), radius);
        // The caps lie within the endless cylinder, so a hit on its side at this height comes
        // first. Beyond it, the ray can still reach a cap.
        if (side && std::abs(ray.PointAt(*side).y) <= halfLength) {
            return ShapeHit{*side, Normalized(Flat(ray.PointAt(*side)))};
        }
    }
    std::optional<ShapeHit> nearest;
    for (const Vec3& cap : {kUp * halfLength, kDown * halfLength}) {
        const auto distance = EnterBall(ray.origin - cap, ray.direction, radius);
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = ShapeHit{*distance, Normalized(ray.PointAt(*distance) - cap)};
        }
    }
    return nearest;
}

// The ray is inside the box once it has passed the near face on each axis and until it passes the
// first far face. With half (1, 1, 1), a ray from (-3, 0, 0) along x enters at 2, leaves at 4 and
// has the normal (-1, 0, 0).
std::optional<ShapeHit> CastBox(const Ray& ray, Vec3 half) {
    ShapeHit enter{-kInfinity};
    float leave = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float rate = ray.direction[axis];
        if (std::abs(rate) < 1e-9F) {
            // Parallel to these two faces, the ray either stays between them all along or never
            // gets there.
            if (std::abs(ray.origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float nearFace = rate > 0 ? -1.0F : 1.0F;
        const float distance = (nearFace * half[axis] - ray.origin[axis]) / rate;
        if (distance > enter.distance) {
            enter = {distance, Vec3(0)};
            enter.normal[axis] = nearFace;
        }
        leave = std::min(leave, (-nearFace * half[axis] - ray.origin[axis]) / rate);
    }
    return enter.distance >= 0 && enter.distance <= leave ? std::optional(enter) : std::nullopt;
}

Vec3 ToLocal(const ColliderShape& shape, Vec3 point) {
    return Inverse(shape.rotation) * (point - shape.center);
}

/// In the shape's own space, from the nearest point of its core.
Vec3 AwayFromCore(const ColliderShape& shape, Vec3 local) {
    return local - glm::clamp(local, -shape.halfCore, shape.halfCore);
}

}  // namespace

Vec3 ColliderShape::PushOut(Vec3 point, float ballRadius) const {
    const float clearance = radius + ballRadius;
    Vec3 local = ToLocal(*this, point);
    const Vec3 away = AwayFromCore(*this, local);
    if (const float distance = Length(away); distance > 1e-6F) {
        // With a clearance of 1 and a point 0.25 from the core, the factor is 3: it moves 0.75
        // further out, to a distance of 1.
        return distance >= clearance ? point : point + rotation * away * (clearance / distance - 1);
    }
    // In the core there is no direction away from it, so the point leaves by the nearest face, x
    // before y before z when equal.
    const Vec3 depth = halfCore - glm::abs(local);
    const int axis = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.y <= depth.z ? 1 : 2;
    local[axis] = std::copysign(halfCore[axis] + clearance, local[axis]);
    return center + rotation * local;
}

bool ColliderShape::TouchesBall(Vec3 point, float ballRadius) const {
    const float reach = radius + ballRadius;
    return SquaredLength(AwayFromCore(*this, ToLocal(*this, point))) <= reach * reach;
}

std::optional<ShapeHit> ColliderShape::Cast(const Ray& ray) const {
    const Ray local{ToLocal(*this, ray.origin), Inverse(rotation) * ray.direction};
    // This cannot reject a start inside a box of radius 0, where both sides are 0; CastBox does so
    // by its negative entry distance.
    if (SquaredLength(AwayFromCore(*this, local.origin)) < radius * radius) return std::nullopt;
    auto hit = kind == Kind::Box ? CastBox(local, halfCore) : CastCapsule(local, halfCore.y, radius);
    if (hit) hit->normal = rotation * hit->normal;
    return hit;
}

Bounds ColliderShape::WorldBounds() const {
    Vec3 extents(radius);
    if (kind != Kind::Sphere) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        // A column is one of the shape's axes in the world. A box of half size (2, 1, 1) turned a
        // quarter about z gets extents of (1, 2, 1).
        for (int axis = 0; axis < 3; ++axis) extents += glm::abs(axes[axis]) * halfCore[axis];
    }
    return {center, extents};
}

}  // namespace engine
