#pragma once

#include "engine/scene/component.h"

namespace engine {
class FixedJoint;
class RigidBody;
}  // namespace engine

namespace Tarvenhold {

/// Breaks the fixed joint of its object, and later makes it again with the body that it first held.
class FixedJointLinker final : public engine::Component {
public:
    void Broke();
    /// Fetches the other body to this one's position.
    void RestoreInitialState();

private:
    void OnCreate() override;

    engine::Handle<engine::FixedJoint> joint;
    engine::Handle<engine::RigidBody> ownBody;
    engine::Handle<engine::RigidBody> connectedBody;
};

}  // namespace Tarvenhold
