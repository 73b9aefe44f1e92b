/*
 * Answers queries in two stages: the broadphase offers colliders whose bounds may be met, and an
 * exact test on each shape decides. Both queries reach the tree through `CurrentBroadphase`, which
 * first applies the noted changes.
 */
#include "engine/physics/physics.h"

#include "engine/core/statics.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"

namespace engine::Physics {
namespace {

Broadphase& CurrentBroadphase() {
    PhysicsWorld& world = Static<PhysicsWorld>();
    world.CatchUp();
    return world.GetBroadphase();
}

}  // namespace

Vec3 Gravity() {
    return Static<PhysicsWorld>().Settings().Gravity();
}

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    const Ray ray{origin, Normalized(direction)};
    // Written as a negation so that a NaN distance is refused too.
    if (ray.direction == Vec3(0) || !IsFinite(origin + ray.direction) || !(maxDistance >= 0)) return std::nullopt;

    const float length = std::min(maxDistance, kLongestRay);
    std::optional<RayHit> nearest;
    CurrentBroadphase().VisitRay(ray, length, [&](const ColliderProxy& proxy) {
        if (proxy.isTrigger || !layers.Contains(proxy.layer)) return;
        const auto hit = proxy.shape.Cast(ray);
        // The limit shrinks with each hit: after one at 4, a collider at 6 is passed over. At
        // equal distances the later one visited wins.
        if (!hit || hit->distance > (nearest ? nearest->distance : length)) return;
        nearest = {ray.PointAt(hit->distance), hit->normal, hit->distance, &proxy.collider};
    });
    return nearest;
}

int OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask layers) {
    int count = 0;
    CurrentBroadphase().VisitBox(center - radius, center + radius, [&](const ColliderProxy& proxy) {
        // Once `found` is full the rest are ignored, so the count never exceeds its size. The
        // order is the tree's, not by distance.
        if (count < std::ssize(found) && layers.Contains(proxy.layer) && proxy.shape.TouchesBall(center, radius)) {
            found[count++] = &proxy.collider;
        }
    });
    return count;
}

}  // namespace engine::Physics
