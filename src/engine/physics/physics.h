#pragma once

#include <optional>
#include <span>

#include "engine/math/math.h"
#include "engine/scene/layer.h"

namespace engine {

class Collider;

struct RayHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;
};

/// Questions to the physics world. They see all that was made, activated or moved up to the call, and allocate nothing.
namespace Physics {

/// Longer rays, infinite ones too, are cut to this.
inline constexpr float kLongestRay = 100'000;

Vec3 Gravity();

/// The nearest solid collider on the ray. It passes through triggers and out of a collider that it starts in.
/// The direction may have any length; a zero one hits nothing.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers);

/// Fills `found` with the colliders, triggers too, that touch the ball, until it is full. Gives their number.
int OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask layers);

}  // namespace Physics
}  // namespace engine
