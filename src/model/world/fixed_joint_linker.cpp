/*
 * Remembers at creation which body the joint holds, so that breaking can empty the joint and
 * restoring can still find that body.
 */
#include "model/world/fixed_joint_linker.h"

#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigid_body.h"

namespace Tarvenhold {

void FixedJointLinker::OnCreate() {
    joint = GetComponent<engine::FixedJoint>();
    ownBody = GetComponent<engine::RigidBody>();
    connectedBody = joint->ConnectedBody();
}

void FixedJointLinker::Broke() {
    joint->SetConnectedBody(nullptr);
    connectedBody->WakeUp();
}

void FixedJointLinker::RestoreInitialState() {
    joint->SetConnectedBody(nullptr);
    // Moved while the joint is empty, so that the joint is made anew at the restored position.
    connectedBody->SetPosition(ownBody->Position());
    joint->SetConnectedBody(connectedBody.Get());
    connectedBody->WakeUp();
}

}  // namespace Tarvenhold
