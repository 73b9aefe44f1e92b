/*
 * Copies a rigid body's motion, pose and settings into plain fields and later writes them to that
 * body or another. RemRigidbody has to run first: a state that was never filled makes SetRigidbody
 * write the field defaults, such as a mass of 1 and no gravity.
 */
#include "framework/utils/rigidbody_state.h"

namespace CorvelUtils {

using namespace engine;

void RigidbodyState::RemRigidbody(const RigidBody& rb) {
    velocity = rb.Velocity();
    angularVelocity = rb.AngularVelocity();
    drag = rb.Drag();
    angularDrag = rb.AngularDrag();
    mass = rb.Mass();
    useGravity = rb.UsesGravity();
    isKinematic = rb.IsKinematic();
    freezeRotation = rb.IsRotationFrozen();
    centerOfMass = rb.CenterOfMass();
    // Has no counterpart in SetRigidbody, because the local centre of mass and the pose written
    // there already determine it.
    worldCenterOfMass = rb.WorldCenterOfMass();
    detectCollisions = rb.DetectsCollisions();
    position = rb.Position();
    rotation = rb.Rotation();
    interpolation = rb.Interpolation();
    solverIterationCount = rb.SolverIterations();
    sleepVelocity = rb.SleepVelocity();
    maxAngularVelocity = rb.MaxAngularVelocity();
    constraints = rb.Constraints();
}

void RigidbodyState::SetRigidbody(RigidBody& rb) const {
    rb.SetVelocity(velocity);
    rb.SetAngularVelocity(angularVelocity);
    rb.SetDrag(drag);
    rb.SetAngularDrag(angularDrag);
    rb.SetMass(mass);
    rb.SetUseGravity(useGravity);
    rb.SetKinematic(isKinematic);
    rb.SetFreezeRotation(freezeRotation);
    rb.SetCenterOfMass(centerOfMass);
    rb.SetDetectCollisions(detectCollisions);
    rb.SetPosition(position);
    rb.SetRotation(rotation);
    rb.SetInterpolation(interpolation);
    rb.SetSolverIterations(solverIterationCount);
    rb.SetSleepVelocity(sleepVelocity);
    rb.SetMaxAngularVelocity(maxAngularVelocity);
    // Comes after SetFreezeRotation, so the recorded constraints have the last word wherever the
    // two overlap.
    rb.SetConstraints(constraints);
}

}  // namespace CorvelUtils
