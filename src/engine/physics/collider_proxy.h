#pragma once

#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/handle.h"
#include "engine/physics/shape.h"

class btCollisionObject;

namespace engine {

class Collider;
class RigidBody;

/// A collider as the physics world last saw it. Changes are only noted, and caught up with before a step or a query.
class ColliderProxy final : public Tracked {
public:
    explicit ColliderProxy(Collider& collider) : collider(collider) {}

    static ColliderProxy& Of(const btBroadphaseProxy* entry) {
        return *static_cast<ColliderProxy*>(entry->m_clientObject);
    }

    void Enter();
    void Leave();
    void MarkMoved();
    /// Its body, or what it may meet, has changed.
    void MarkDetached();
    void CatchUp();
    /// Asks for what `CatchUp` reads, ahead of it: `step` 0 for the collider and the broadphase's entry, 1 for the
    /// collider's node, which needs the collider.
    void AskAhead(int step) const;

    bool Overlaps(const ColliderProxy& other) const;

    Collider& collider;
    /// New each time the collider is enabled, and 0 while it is not: this orders and ends trigger pairs.
    std::uint32_t serial = 0;
    int layer = 0;
    bool isTrigger = false;
    Handle<RigidBody> body;
    /// Null unless physics moves the body.
    btCollisionObject* solverBody = nullptr;
    ColliderShape shape;
    btTransform transform;
    const btConvexShape* bulletShape = nullptr;

private:
    void Attach();
    void Reshape(const ColliderShape& next);
    void RemoveEntry();

    btBroadphaseProxy* entry = nullptr;
    bool moved = false;
    bool detached = false;
    std::variant<std::monostate, btSphereShape, btCapsuleShape, btBoxShape> shapeStorage;
};

}  // namespace engine
