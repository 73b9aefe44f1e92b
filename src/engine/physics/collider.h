#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class ColliderProxy;
class RigidBody;

/// A solid volume, or a trigger that only notices others. It follows its node's pose, scale and layer, and belongs to
/// the nearest `RigidBody` on or above its node; without one it is scenery.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    Vec3 Center() const { return center; }
    /// Null for scenery.
    RigidBody* AttachedBody() const;

    virtual ColliderShape WorldShape() const = 0;

protected:
    /// Has the physics world look at this collider again before its next step or query.
    void Changed();

private:
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Reattach(); }
    void OnPoseStale() override { Changed(); }
    void Reattach();

    std::unique_ptr<ColliderProxy> proxy;

    bool isTrigger = false;
    Vec3 center;
    ENGINE_FIELDS(Collider, isTrigger, center)
};

/// A ball. It grows with the largest axis of its node's scale.
class SphereCollider final : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float localRadius);
    ColliderShape WorldShape() const override;

private:
    float radius = 0.5F;
    ENGINE_FIELDS(SphereCollider, radius)
};

/// A capsule along its node's y axis. The height includes both caps; one that is too short for them is a ball.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float localRadius);
    float Height() const { return height; }
    ColliderShape WorldShape() const override;

private:
    float radius = 0.5F;
    float height = 2;
    ENGINE_FIELDS(CapsuleCollider, radius, height)
};

/// A box. With a size of 0 on one axis it is a flat shape, for a 2D trigger.
class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size; }
    ColliderShape WorldShape() const override;

private:
    Vec3 size{1};
    ENGINE_FIELDS(BoxCollider, size)
};

}  // namespace engine
