#pragma once

#include "engine/scene/component.h"

namespace engine {

class RigidBody;

/// Holds the body of its node and another one as they lay to each other when they were connected.
/// A kinematic body leads; two free ones move as one. With no connected body it does nothing.
class FixedJoint final : public Component {
public:
    RigidBody* ConnectedBody() const;
    void SetConnectedBody(RigidBody* body);

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void RememberOffset();
    void Hold();

    Handle<RigidBody> ownBody;
    /// The connected body's pose, seen from this node.
    Vec3 offset;
    Quat turn;

    Handle<RigidBody> connectedBody;
    ENGINE_FIELDS(FixedJoint, connectedBody)
};

}  // namespace engine
