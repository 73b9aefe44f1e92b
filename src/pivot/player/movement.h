#pragma once

#include "engine/content/fields.h"

namespace engine {
class Node;
class RigidBody;
}  // namespace engine

namespace Tarvenhold::Pivot {

/// Moves a physics body, and turns a separate object towards where it goes. Drag is the body's only brake.
class Movement {
public:
    void Init(engine::Node& transform);

    engine::Handle<engine::RigidBody> Rigidbody() const { return rigidbody; }
    engine::Handle<engine::Node> RotateTransform() const { return rotateTransform; }
    engine::Handle<engine::Node> StaticTransform() const { return staticTransform; }

    void Warp(engine::Vec3 pos) const;
    void SetVelocity(engine::Vec3 dir) const;
    void SetVelocity(float x, float y) const { SetVelocity({x, 0, y}); }
    /// An acceleration, whatever the mass.
    void AddForce(engine::Vec3 dir) const;

    /// Turns towards the direction of travel.
    void UpdateRotate(float deltaTime) const;
    /// `speed` is in degrees a second.
    void RotateXZ(engine::Vec3 lookPoint, float speed, float deltaTime) const;

    /// Multiplies every velocity and force.
    float Speed = 1;

private:
    engine::Handle<engine::Node> myTransform;
    engine::Handle<engine::RigidBody> rigidbody;

    engine::Handle<engine::Node> rotateTransform;
    engine::Handle<engine::Node> staticTransform;
    /// The share of the remaining turn that a second would make.
    float rotateSpeed = 0;
    ENGINE_FIELDS(Movement, rotateTransform, staticTransform, rotateSpeed)
};

}  // namespace Tarvenhold::Pivot
