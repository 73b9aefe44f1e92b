/*
 * Carries a body's velocity from step to step and moves its node by it. In a step PhysicsWorld
 * calls Accelerate on its simulated bodies, has the contacts solved, then calls Advance. A body
 * that went through EnterSolver in between takes its velocities back from Bullet; the others keep
 * their own. RefreshMembership keeps the slot, which marks a body as simulated, in line with
 * enabling and the kinematic flag.
 */
#include "engine/physics/rigid_body.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/statics.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kStep = Time::kFixedDelta;
constexpr int kStepsBeforeSleep = 25;
constexpr float kLeastMass = 1e-4F;

}  // namespace

RigidBody::RigidBody() = default;
// Defined here, where btRigidBody is complete, since the unique_ptr must be able to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::SetVelocity(Vec3 value) {
    if (isKinematic || !IsFinite(value)) return;
    velocity = value * FreePositionAxes();
    // Setting a velocity of zero does not wake a body, so one at rest can be told to stop at no
    // cost.
    if (velocity != Vec3(0)) WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (isKinematic || !IsFinite(value)) return;
    angularVelocity = value * FreeRotationAxes();
    if (angularVelocity != Vec3(0)) WakeUp();
}

void RigidBody::AddAcceleration(Vec3 value) {
    // Accelerate alone uses up what gathers here, so without a slot it would linger until the body
    // joined the simulation.
    if (!IsSimulated() || !IsFinite(value) || value == Vec3(0)) return;
    acceleration += value;
    WakeUp();
}

void RigidBody::SetKinematic(bool on) {
    if (std::exchange(isKinematic, on) != on) RefreshMembership();
}

void RigidBody::SetMass(float value) {
    // NaN and infinity leave the old mass. Zero and less become the least mass, since Bullet takes
    // a mass of 0 for a body that cannot move.
    if (std::isfinite(value)) mass = std::max(value, kLeastMass);
}

void RigidBody::SetConstraints(BodyConstraints value) {
    constraints = value;
    velocity *= FreePositionAxes();
    // Accelerate masks the linear velocity but not the angular one, so a newly locked axis has to
    // lose its spin here.
    angularVelocity *= FreeRotationAxes();
}

void RigidBody::SetFreezeRotation(bool on) {
    freezeRotation = on;
    angularVelocity *= FreeRotationAxes();
}

void RigidBody::SetDetectCollisions(bool on) {
    if (std::exchange(detectCollisions, on) != on) ReattachColliders(GetNode());
}

bool RigidBody::IsSleeping() const {
    return slowSteps >= kStepsBeforeSleep;
}

void RigidBody::OnEnable() {
    if (!solverBody) {
        solverBody = std::make_unique<btRigidBody>(1.0F, nullptr, nullptr);
        solverBody->setFlags(0);  // a ball has no gyroscopic force
        solverBody->setUserPointer(this);
    }
    SetMass(mass);
    RefreshMembership();
}

void RigidBody::OnDisable() {
    RefreshMembership();
}

// Safe to repeat: the slot tells whether the body is already in the world, so it is neither added
// nor removed twice.
void RigidBody::RefreshMembership() {
    const bool simulated = IsActiveAndEnabled() && !isKinematic;
    if (simulated && !IsSimulated()) Static<PhysicsWorld>().Add(*this);
    if (!simulated && IsSimulated()) Static<PhysicsWorld>().Remove(*this);
    if (!simulated) {
        velocity = angularVelocity = acceleration = Vec3(0);
        // What it touched is forgotten, so that it is not told of it again wherever it next takes part.
        fixedContactCount = 0;
    }
    WakeUp();
    ReattachColliders(GetNode());
}

void RigidBody::ReattachColliders(const Node& node) {
    if (!node.IsActiveInHierarchy()) return;
    for (Component* component : node.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component)) collider->Reattach();
    }
    // Goes on below nodes that have a body of their own, but not below an inactive node.
    for (const Node* child : node.Children()) ReattachColliders(*child);
}

Vec3 RigidBody::FreePositionAxes() const {
    // 1 for a free axis and 0 for a locked one, to multiply by: with positionY set it is (1, 0,
    // 1).
    return {!constraints.positionX, !constraints.positionY, !constraints.positionZ};
}

Vec3 RigidBody::FreeRotationAxes() const {
    return freezeRotation ? Vec3(0) : Vec3(!constraints.rotationX, !constraints.rotationY, !constraints.rotationZ);
}

void RigidBody::Accelerate(Vec3 gravity) {
    const Vec3 pull = std::exchange(acceleration, Vec3(0)) + (useGravity ? gravity : Vec3(0));
    // Dividing by the drag, rather than subtracting it, cannot turn the velocity around: drag *
    // kStep of 1 halves it, 3 leaves a quarter. Negative drag counts as none.
    velocity = (velocity + pull * kStep) * FreePositionAxes() / (1 + std::max(drag, 0.0F) * kStep);
    angularVelocity /= 1 + std::max(angularDrag, 0.0F) * kStep;
    // Taken before the solver runs, because Advance measures from it how far the solver moved the
    // body.
    stepStart = WorldCenterOfMass();
    inSolver = false;
    fixedContactCount = 0;
}

void RigidBody::EnterSolver() {
    // The first contact of a step copies the state over; later calls must not overwrite it.
    if (std::exchange(inSolver, true)) return;
    // It turns like a ball, so the solver need not know its rotation. To Bullet an inertia of 0 is a frozen axis.
    solverBody->getWorldTransform().setOrigin(ToBullet(stepStart));
    // A solid ball's inertia, 2/5 of mass times radius squared: mass 1 and girth 0.5 give 0.1
    // about each free axis.
    solverBody->setMassProps(mass, ToBullet(FreeRotationAxes() * (0.4F * mass * girth * girth)));
    // setMassProps changes the local inertia alone; this carries it into the world tensor that
    // contacts are solved with.
    solverBody->updateInertiaTensor();
    solverBody->setLinearFactor(ToBullet(FreePositionAxes()));
    solverBody->setLinearVelocity(ToBullet(velocity));
    solverBody->setAngularVelocity(ToBullet(angularVelocity));
    solverBody->setFriction(friction);
}

void RigidBody::NoteFixedContact(Vec3 normal) {
    if (fixedContactCount < static_cast<int>(fixedContacts.size())) fixedContacts[fixedContactCount++] = normal;
}

void RigidBody::Advance() {
    Vec3 solved(0);
    if (inSolver) {
        velocity = FromBullet(solverBody->getLinearVelocity());
        angularVelocity = FromBullet(solverBody->getAngularVelocity());
        solved = FromBullet(solverBody->getWorldTransform().getOrigin()) - stepStart;
    }
    Vec3 shift = solved + velocity * kStep;

    const float spin = Length(angularVelocity);
    // Measured on the whole shift, so a body that the solver is still pushing out of another does
    // not count as slow. One step that is not slow starts the count again, and a sleepVelocity of
    // 0 never lets a body sleep.
    const bool slow = Length(shift) < sleepVelocity * kStep && spin < sleepVelocity;
    slowSteps = slow ? std::min(slowSteps + 1, kStepsBeforeSleep) : 0;
    // Sleeping bodies get gravity in Accelerate too. It is wiped here while contacts hold them;
    // without support, the speed gained can fail the test above and wake them.
    if (IsSleeping()) {
        velocity = angularVelocity = Vec3(0);
        return;
    }

    Node& node = GetNode();
    if (interpolation == BodyInterpolation::None) node.SkipSmoothing();
    const Vec3 position = node.Position();
    if (spin > 0) {
        angularVelocity = ClampLength(angularVelocity, maxAngularVelocity);
        const Quat before = node.Rotation();
        const Quat after = AngleAxis(Length(angularVelocity) * kStep * kRadiansToDegrees, angularVelocity) * before;
        // Turns the body about its centre of mass, not its node's origin. With the centre at (0,
        // 1, 0) and a quarter turn about z, the centre would swing to (-1, 0, 0), so the node
        // shifts by (1, 1, 0) to keep it in place.
        shift += before * centerOfMass - after * centerOfMass;
        node.SetRotation(after);
    }
    if (shift != Vec3(0)) node.SetPosition(position + shift);
}

}  // namespace engine
