#include "pivot/player/movement.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

constexpr float kStillSpeedSquared = 1e-10F;
/// Pushed into a wall at least this far off square (the sine of the angle), the body slides along it at full speed;
/// squarer, it slides slower, and below `kSquareOnSine` it stands still.
constexpr float kFullSlideSine = 0.26F;  // 15 degrees
constexpr float kSquareOnSine = 0.0026F;
/// A contact whose direction is flatter than this against the ground is the floor, not a wall.
constexpr float kLeastWallSquared = 1e-10F;

/// What frictionless contact would leave of a push nearly square into a wall is a crawl, which reads as being held:
/// the velocity is turned along each wall that it would press into, and keeps most of its speed.
Vec3 AlongWalls(Vec3 velocity, std::span<const Vec3> contacts) {
    const float speed = Length(velocity);
    // Too slow to measure a share of, it is left as it is.
    if (!(speed > 0)) return velocity;
    for (const Vec3& contact : contacts) {
        const Vec3 wall = Flat(contact);
        if (SquaredLength(wall) < kLeastWallSquared) continue;
        const Vec3 away = Normalized(wall);
        const float into = Dot(velocity, away);
        if (into >= 0) continue;
        const Vec3 along = velocity - away * into;
        const float share = Length(along) / speed;
        if (share < kSquareOnSine) return Vec3(0);
        velocity = along * (std::min(1.0F, share / kFullSlideSine) / share);
    }
    return velocity;
}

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
    rigidbody->SetVelocity(AlongWalls(dir * Speed, rigidbody->FixedContacts()));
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
