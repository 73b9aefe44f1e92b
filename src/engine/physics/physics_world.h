#pragma once

#include "engine/physics/broadphase.h"
#include "engine/physics/contact_solver.h"
#include "engine/physics/trigger_tracker.h"

namespace engine {

class FixedJoint;

/// Runs the physics of each fixed step. Bullet finds and solves the contacts; poses live in the nodes alone.
/// Only the physics folder includes this.
class PhysicsWorld final : public Tracked {
public:
    PhysicsWorld();

    const PhysicsSettings& Settings() const { return settings; }
    Broadphase& GetBroadphase() { return broadphase; }

    std::uint32_t NewSerial() { return ++lastSerial; }
    void NoteMoved(ColliderProxy& proxy) { moved.emplace_back(&proxy); }
    /// Brings the broadphase up to date with the nodes.
    void CatchUp();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(FixedJoint& joint) { joints.push_back(&joint); }
    void Remove(FixedJoint& joint) { std::erase(joints, &joint); }

private:
    void Step();
    void MoveBodies();

    const PhysicsSettings& settings;
    ContactSolver contacts;
    Broadphase broadphase;
    TriggerTracker triggers;
    /// Enabled and not kinematic.
    std::vector<RigidBody*> bodies;
    std::vector<FixedJoint*> joints;
    std::vector<Handle<ColliderProxy>> moved;
    std::uint32_t lastSerial = 0;
};

}  // namespace engine
