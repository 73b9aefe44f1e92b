#include "pivot/player/movement.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

constexpr float kStillSpeedSquared = 1e-10F;

/// Turns past the goal for a `t` above 1.
Quat SlerpUnclamped(Quat from, Quat to, float t) {
    const Quat turn = to * Inverse(from);
    for (int whole = CeilToInt(t) - 1; whole > 0; --whole, t -= 1) from = std::exchange(to, turn * to);
    return Slerp(from, to, t);
}

}  // namespace

void Movement::Init(Node& transform) {
    myTransform = &transform;
    rigidbody = transform.GetComponent<RigidBody>();
}

void Movement::Warp(Vec3 pos) const {
    myTransform->SetPosition(pos);
    myTransform->SkipSmoothing();
}

void Movement::SetVelocity(Vec3 dir) const {
    rigidbody->SetVelocity(dir * Speed);
}

void Movement::AddForce(Vec3 dir) const {
    rigidbody->AddAcceleration(dir * Speed);
}

void Movement::UpdateRotate(float deltaTime) const {
    const Vec3 velocity = rigidbody->Velocity();
    if (SquaredLength(velocity) < kStillSpeedSquared) return;
    const Quat goal = LookRotation(Flat(velocity));
    rotateTransform->SetRotation(SlerpUnclamped(rotateTransform->Rotation(), goal, rotateSpeed * deltaTime));
}

void Movement::RotateXZ(Vec3 lookPoint, float speed, float deltaTime) const {
    const Quat goal = LookRotation(Flat(lookPoint - myTransform->Position()));
    rotateTransform->SetRotation(RotateTowards(rotateTransform->Rotation(), goal, speed * deltaTime));
}

}  // namespace Tarvenhold::Pivot
