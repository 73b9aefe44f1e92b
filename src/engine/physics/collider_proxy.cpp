/*
 * Mirrors a collider as a Bullet shape, a transform and a broadphase entry. Marking a change sets
 * flags and queues the proxy with the `PhysicsWorld`; `CatchUp` later reads the collider and
 * brings the mirror up to date. It attaches first, then reshapes, then places the entry, since
 * each stage uses what the one before has set.
 */
#include "engine/physics/collider_proxy.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/prefetch.h"
#include "engine/core/statics.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

/// Colliders this close count as touching, which keeps a resting body from bouncing in and out of contact.
constexpr float kContactSkin = 0.01F;

}  // namespace

void ColliderProxy::Enter() {
    // The serial comes first, because `MarkMoved` ignores a proxy whose serial is 0.
    serial = Static<PhysicsWorld>().NewSerial();
    MarkDetached();
}

void ColliderProxy::Leave() {
    // The entry goes at once, not at the next catch-up. A proxy that is still queued then finds
    // serial 0 and stops.
    serial = 0;
    RemoveEntry();
}

void ColliderProxy::MarkMoved() {
    // `moved` stays true until `CatchUp`, so many changes in between queue the proxy once.
    if (serial != 0 && !std::exchange(moved, true)) Static<PhysicsWorld>().NoteMoved(*this);
}

void ColliderProxy::MarkDetached() {
    detached = true;
    MarkMoved();
}

void ColliderProxy::CatchUp() {
    // Cleared before the early return; otherwise a collider disabled while queued could not be
    // queued again once enabled.
    moved = false;
    if (serial == 0) return;
    // The layer is compared here, as a change of it need not set `detached`.
    if (std::exchange(detached, false) || layer != collider.GetNode().Layer()) Attach();
    Reshape(collider.WorldShape());

    const Bounds bounds = shape.WorldBounds();
    const Vec3 min = bounds.Min() - kContactSkin;
    const Vec3 max = bounds.Max() + kContactSkin;
    // A NaN or infinite pose must not reach the tree. The entry comes back at a later catch-up
    // that finds the bounds finite and detection on.
    if (!IsFinite(max - min) || (body && !body->detectCollisions)) return RemoveEntry();
    // The root mean square of the three extents: (1, 1, 1) gives 1.
    if (solverBody && !isTrigger) body->girth = Length(bounds.extents) / std::sqrt(3.0F);

    Broadphase& broadphase = Static<PhysicsWorld>().GetBroadphase();
    if (entry) {
        broadphase.Move(entry, min, max);
    } else {
        entry = broadphase.Add(*this, min, max);
    }
}

void ColliderProxy::AskAhead(int step) const {
    if (step == 0) {
        Prefetch(&collider, sizeof(Collider));
        Prefetch(entry);
    } else {
        collider.GetNode().Prefetch();
    }
}

void ColliderProxy::Attach() {
    // Pairs are filtered when they are made, so a new layer or body needs a new entry.
    RemoveEntry();
    layer = collider.GetNode().Layer();
    isTrigger = collider.IsTrigger();
    body = collider.AttachedBody();
    solverBody = body && body->IsSimulated() ? body->solverBody.get() : nullptr;
}

void ColliderProxy::Reshape(const ColliderShape& next) {
    // The kind is not compared, since a collider class gives the same one each time. A mere move
    // keeps the Bullet shape.
    const bool resized = !bulletShape || next.radius != shape.radius || next.halfCore != shape.halfCore;
    if (!bulletShape || next.rotation != shape.rotation) transform.setRotation(ToBullet(next.rotation));
    transform.setOrigin(ToBullet(next.center));
    shape = next;
    if (!resized) return;

    switch (shape.kind) {
        case ColliderShape::Kind::Sphere: bulletShape = &shapeStorage.emplace<btSphereShape>(shape.radius); break;
        case ColliderShape::Kind::Capsule:
            // Bullet wants the whole distance between the cap centres, so a `halfCore.y` of 0.5
            // becomes 1.
            bulletShape = &shapeStorage.emplace<btCapsuleShape>(shape.radius, shape.halfCore.y * 2);
            break;
        case ColliderShape::Kind::Box: {
            btBoxShape& box = shapeStorage.emplace<btBoxShape>(ToBullet(shape.halfCore));
            box.setMargin(0);
            bulletShape = &box;
            break;
        }
    }
}

void ColliderProxy::RemoveEntry() {
    if (entry) Static<PhysicsWorld>().GetBroadphase().Remove(std::exchange(entry, nullptr));
}

bool ColliderProxy::Overlaps(const ColliderProxy& other) const {
    // With no core the shape is a ball, which has a direct test.
    if (shape.halfCore == Vec3(0)) return other.shape.TouchesBall(shape.center, shape.radius);
    if (other.shape.halfCore == Vec3(0)) return shape.TouchesBall(other.shape.center, other.shape.radius);

    btGjkEpaSolver2::sResults cores;
    const bool apart = btGjkEpaSolver2::Distance(bulletShape, transform, other.bulletShape, other.transform,
                                                 ToBullet(shape.center - other.shape.center), cores);
    // The solver measures between cores, without the radii, and reports no distance when they
    // cross. Two capsules of radius 0.5 with cores 0.9 apart overlap, as 0.9 is at most 1.
    return !apart || cores.distance <= shape.radius + other.shape.radius;
}

}  // namespace engine
