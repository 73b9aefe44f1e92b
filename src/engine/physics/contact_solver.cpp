#include "engine/physics/contact_solver.h"

#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/broadphase.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"

namespace engine {

ContactSolver::ContactSolver() : dispatcher(&configuration) {
    // The default for this pair is the general convex search: slower, and inexact on a floor as large as a stage.
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereOnBox);
    // Solver bodies have no shape of their own from which to work out a contact threshold.
    dispatcher.setDispatcherFlags(0);
    scenery.setFriction(1);

    solverInfo.m_timeStep = Time::kFixedDelta;
    solverInfo.m_solverMode &= ~SOLVER_USE_WARMSTARTING;
    solverInfo.m_leastSquaresResidualThreshold = 1e-8F;
    // Every overlap is undone by moving, never by speed: what spawns or grows inside something is not shot out of it.
    solverInfo.m_splitImpulsePenetrationThreshold = 0;
    solverInfo.m_splitImpulseTurnErp = 0;
    solverInfo.m_erp2 = 0.5F;
    // Left overlapping by a hair, what rests on something is still in contact in the next step.
    solverInfo.m_linearSlop = 0.002F;
}

void ContactSolver::Solve(Broadphase& broadphase, int iterations) {
    for (btBroadphasePair& pair : broadphase.Pairs()) {
        if (Broadphase::BoundsTouch(pair)) {
            FindContacts(pair);
        } else {
            DropAlgorithm(pair);
        }
    }

    touching.clear();
    for (btPersistentManifold* manifold :
         std::span(dispatcher.getInternalManifoldPointer(), dispatcher.getNumManifolds())) {
        if (manifold->getNumContacts() > 0) touching.push_back(manifold);
    }
    if (touching.empty()) return;
    solverInfo.m_numIterations = iterations;
    solver.solveGroup(nullptr, 0, touching.data(), static_cast<int>(touching.size()), nullptr, 0, solverInfo, nullptr,
                      &dispatcher);
    for (btPersistentManifold* manifold : touching) {
        NoteFixedContact(*manifold);
        manifold->clearManifold();
    }
}

void ContactSolver::NoteFixedContact(const btPersistentManifold& manifold) {
    auto* first = static_cast<RigidBody*>(manifold.getBody0()->getUserPointer());
    auto* second = static_cast<RigidBody*>(manifold.getBody1()->getUserPointer());
    if ((first == nullptr) == (second == nullptr)) return;
    // Bullet's normal points from the second object to the first.
    const Vec3 normal = FromBullet(manifold.getContactPoint(0).m_normalWorldOnB);
    if (first) {
        first->NoteFixedContact(normal);
    } else {
        second->NoteFixedContact(-normal);
    }
}

void ContactSolver::FindContacts(btBroadphasePair& pair) {
    const ColliderProxy* a = &ColliderProxy::Of(pair.m_pProxy0);
    const ColliderProxy* b = &ColliderProxy::Of(pair.m_pProxy1);
    if (a->isTrigger || b->isTrigger) return;
    if (b->shape.kind < a->shape.kind) std::swap(a, b);
    for (const ColliderProxy* each : {a, b}) {
        if (each->solverBody) each->body->EnterSolver();
    }

    const auto wrap = [this](const ColliderProxy& proxy) {
        const btCollisionObject* object = proxy.solverBody ? proxy.solverBody : &scenery;
        return btCollisionObjectWrapper(nullptr, proxy.bulletShape, object, proxy.transform, -1, -1);
    };
    const btCollisionObjectWrapper first = wrap(*a);
    const btCollisionObjectWrapper second = wrap(*b);
    if (!pair.m_algorithm) {
        pair.m_algorithm = dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    btManifoldResult result(&first, &second);
    pair.m_algorithm->processCollision(&first, &second, dispatchInfo, &result);
}

void ContactSolver::DropAlgorithm(btBroadphasePair& pair) {
    if (!pair.m_algorithm) return;
    pair.m_algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(std::exchange(pair.m_algorithm, nullptr));
}

}  // namespace engine
