/*
 * Keeps two bodies in a remembered relative pose by placing them directly and giving them a common
 * velocity. The pose is taken when the joint is enabled or given another body, and `Hold` restores
 * it. Each correction is shared out by inverse mass, so the lighter body moves more.
 */
#include "engine/physics/fixed_joint.h"

#include "engine/core/statics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

/// How readily a body gives way.
float Yield(const RigidBody& body) {
    // A kinematic body gives 0 and so takes no part of a correction; a mass of 4 gives 0.25.
    return body.IsKinematic() ? 0 : 1 / body.Mass();
}

}  // namespace

RigidBody* FixedJoint::ConnectedBody() const {
    return connectedBody.Get();
}

void FixedJoint::SetConnectedBody(RigidBody* body) {
    connectedBody = body;
    RememberOffset();
}

void FixedJoint::OnEnable() {
    ownBody = GetComponent<RigidBody>();
    if (!ownBody) throw std::logic_error("A FixedJoint needs a RigidBody on its node");
    RememberOffset();
    Static<PhysicsWorld>().Add(*this);
}

void FixedJoint::OnDisable() {
    Static<PhysicsWorld>().Remove(*this);
}

void FixedJoint::RememberOffset() {
    if (!connectedBody) return;
    offset = GetNode().InverseTransformPoint(connectedBody->Position());
    // The turn leads from this node's rotation to the other body's: own rotation times `turn`
    // gives the other's.
    turn = Inverse(GetNode().Rotation()) * connectedBody->Rotation();
}

void FixedJoint::Hold() {
    if (!ownBody || !connectedBody || !connectedBody->IsActiveAndEnabled()) return;
    RigidBody& own = *ownBody;
    RigidBody& other = *connectedBody;
    // Both would yield 0, and the share below would be 0 divided by 0.
    if (own.IsKinematic() && other.IsKinematic()) return;

    // Masses 1 and 3 give 1 / (1 + 1/3) = 0.75. Against a kinematic body the share is 1.
    const float ownShare = Yield(own) / (Yield(own) + Yield(other));
    if (ownShare > 0) {
        // The rotation goes first, because the next line transforms `offset` by the turned node.
        own.SetRotation(Slerp(own.Rotation(), other.Rotation() * Inverse(turn), ownShare));
        own.SetPosition(own.Position() + (other.Position() - GetNode().TransformPoint(offset)) * ownShare);
    }
    // The other body is placed exactly, from where the own one now stands, which takes up the rest
    // of the error.
    if (!other.IsKinematic()) {
        other.GetNode().SetPositionAndRotation(GetNode().TransformPoint(offset), own.Rotation() * turn);
    }

    // The blend keeps the momentum of two free bodies: mass 1 at speed 4 and mass 3 at rest both
    // end at 1.
    const Vec3 velocity = Lerp(own.Velocity(), other.Velocity(), ownShare);
    const Vec3 angularVelocity = Lerp(own.AngularVelocity(), other.AngularVelocity(), ownShare);
    for (RigidBody* body : {&own, &other}) {
        body->SetVelocity(velocity);
        body->SetAngularVelocity(angularVelocity);
    }
}

}  // namespace engine
