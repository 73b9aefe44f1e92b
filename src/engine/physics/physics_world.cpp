#include "engine/physics/physics_world.h"

#include "engine/core/prefetch.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/frame.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : settings(PhysicsSettings::Current()), broadphase(settings, contacts.Dispatcher()) {
    OnFrame(FrameStage::Physics).Add(this, &PhysicsWorld::Step);
}

namespace {

// A walk over thousands of bodies waits on memory for each body and then for its node, so it asks for them a few
// places ahead: the node nearer, since finding it needs the body.
void AskAhead(const std::vector<RigidBody*>& bodies, std::size_t at) {
    if (at + 8 < bodies.size()) Prefetch(bodies[at + 8], sizeof(RigidBody));
    if (at + 4 < bodies.size()) bodies[at + 4]->GetNode().Prefetch();
}

// The same for the colliders to catch up with: each, then its collider and entry, then the collider's node.
void AskAhead(const std::vector<Handle<ColliderProxy>>& moved, std::size_t at) {
    if (at + 8 < moved.size()) Prefetch(moved[at + 8].Get(), sizeof(ColliderProxy));
    if (at + 6 < moved.size() && moved[at + 6]) moved[at + 6]->AskAhead(0);
    if (at + 3 < moved.size() && moved[at + 3]) moved[at + 3]->AskAhead(1);
}

}  // namespace

void PhysicsWorld::CatchUp() {
    const bool asks = moved.size() >= kAskAheadFrom;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (asks) AskAhead(moved, i);
        if (moved[i]) moved[i]->CatchUp();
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
    const bool asks = bodies.size() >= kAskAheadFrom;
    int iterations = 1;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (asks) AskAhead(bodies, i);
        bodies[i]->Accelerate(settings.Gravity());
        iterations = std::max(iterations, bodies[i]->SolverIterations());
    }
    contacts.Solve(broadphase, iterations);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (asks) AskAhead(bodies, i);
        bodies[i]->Advance();
    }
}

}  // namespace engine
