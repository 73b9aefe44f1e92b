#include "engine/physics/physics_world.h"

#include "engine/physics/fixed_joint.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/frame.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : settings(PhysicsSettings::Current()), broadphase(settings, contacts.Dispatcher()) {
    OnFrame(FrameStage::Physics).Add(this, &PhysicsWorld::Step);
}

void PhysicsWorld::CatchUp() {
    for (const Handle<ColliderProxy>& proxy : moved) {
        if (proxy) proxy->CatchUp();
    }
    moved.clear();
}

void PhysicsWorld::Add(RigidBody& body) {
    body.slot = static_cast<int>(bodies.size());
    bodies.push_back(&body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    bodies.back()->slot = body.slot;
    bodies[body.slot] = bodies.back();
    bodies.pop_back();
    body.slot = -1;
}

void PhysicsWorld::Step() {
    CatchUp();
    broadphase.Tidy();
    MoveBodies();
    for (FixedJoint* joint : joints) joint->Hold();
    CatchUp();
    triggers.Update(broadphase);
}

void PhysicsWorld::MoveBodies() {
    int iterations = 1;
    for (RigidBody* body : bodies) {
        body->Accelerate(settings.Gravity());
        iterations = std::max(iterations, body->SolverIterations());
    }
    contacts.Solve(broadphase, iterations);
    for (RigidBody* body : bodies) body->Advance();
}

}  // namespace engine
