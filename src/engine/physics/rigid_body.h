#pragma once

#include <array>
#include <span>

#include "engine/scene/component.h"

class btRigidBody;

namespace engine {

/// The world axes along and about which physics does not move a body: `{.positionY = true}`.
struct BodyConstraints {
    bool positionX = false;
    bool positionY = false;
    bool positionZ = false;
    bool rotationX = false;
    bool rotationY = false;
    bool rotationZ = false;

    bool operator==(const BodyConstraints&) const = default;
    ENGINE_FIELDS(BodyConstraints, positionX, positionY, positionZ, rotationX, rotationY, rotationZ)
};

/// Whether a body is drawn smoothed between fixed steps.
enum class BodyInterpolation { None, Interpolate };
ENGINE_ENUM(BodyInterpolation, None, Interpolate)

/// Lets physics move a node, with the colliders on and below it. The node holds the pose: writing it teleports the
/// body. A kinematic body is moved only through its node, and has no velocity.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    /// Radians a second about each world axis.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value);
    /// Acts over the next step, whatever the mass.
    void AddAcceleration(Vec3 value);
    /// The directions, away from them, of the fixed colliders (those of no simulated body) that the last step found
    /// the body touching: what it would press into. A few at most.
    std::span<const Vec3> FixedContacts() const { return std::span(fixedContacts).first(fixedContactCount); }

    Vec3 Position() const { return GetNode().Position(); }
    void SetPosition(Vec3 position) { GetNode().SetPosition(position); }
    Quat Rotation() const { return GetNode().Rotation(); }
    void SetRotation(Quat rotation) { GetNode().SetRotation(rotation); }

    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool on);
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool on) { useGravity = on; }
    float Mass() const { return mass; }
    void SetMass(float value);
    /// A steady acceleration ends at a speed of acceleration / drag.
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { angularDrag = value; }
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float value) { maxAngularVelocity = value; }

    BodyConstraints Constraints() const { return constraints; }
    void SetConstraints(BodyConstraints value);
    /// Stops all turning, whatever the constraints say.
    bool IsRotationFrozen() const { return freezeRotation; }
    void SetFreezeRotation(bool on);

    /// From the node's position, along its axes, unscaled.
    Vec3 CenterOfMass() const { return centerOfMass; }
    void SetCenterOfMass(Vec3 value) { centerOfMass = value; }
    Vec3 WorldCenterOfMass() const { return Position() + Rotation() * centerOfMass; }
    /// Off takes the body's colliders out of the world.
    bool DetectsCollisions() const { return detectCollisions; }
    void SetDetectCollisions(bool on);
    BodyInterpolation Interpolation() const { return interpolation; }
    void SetInterpolation(BodyInterpolation value) { interpolation = value; }
    /// A step takes as many as its most demanding body asks for.
    int SolverIterations() const { return solverIterations; }
    void SetSolverIterations(int count) { solverIterations = count; }

    /// A body that stays slower than this for half a second comes to rest, until something moves it.
    float SleepVelocity() const { return sleepVelocity; }
    void SetSleepVelocity(float value) { sleepVelocity = value; }
    bool IsSleeping() const;
    void WakeUp() { slowSteps = 0; }

private:
    friend class ColliderProxy;
    friend class ContactSolver;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshMembership();
    static void ReattachColliders(const Node& node);
    bool IsSimulated() const { return slot >= 0; }
    Vec3 FreePositionAxes() const;
    Vec3 FreeRotationAxes() const;
    /// Before and after the contacts of a step are solved.
    void Accelerate(Vec3 gravity);
    void Advance();
    /// Hands the body to Bullet for this step, before its first contact is looked for. Most bodies in a crowd touch
    /// nothing, and Bullet never sees them: what they do follows from their velocity alone.
    void EnterSolver();
    void NoteFixedContact(Vec3 normal);

    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 acceleration;
    /// The centre of mass as the step found it.
    Vec3 stepStart;
    /// The radius of the ball that the body turns like; its colliders keep it up to date.
    float girth = 0.5F;
    int slowSteps = 0;
    std::array<Vec3, 4> fixedContacts;
    int fixedContactCount = 0;
    bool inSolver = false;
    /// Its place among the simulated bodies, or -1.
    int slot = -1;
    std::unique_ptr<btRigidBody> solverBody;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05F;
    float friction = 0;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    bool detectCollisions = true;
    BodyConstraints constraints;
    Vec3 centerOfMass;
    BodyInterpolation interpolation = BodyInterpolation::Interpolate;
    int solverIterations = 6;
    float sleepVelocity = 0.01F;
    float maxAngularVelocity = 7;
    ENGINE_FIELDS(RigidBody, mass, drag, angularDrag, friction, useGravity, isKinematic, freezeRotation,
                  detectCollisions, constraints, centerOfMass, interpolation, solverIterations, sleepVelocity,
                  maxAngularVelocity)
};

}  // namespace engine
