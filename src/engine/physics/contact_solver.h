#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine {

class Broadphase;

/// Finds where solid colliders touch, and changes their bodies' velocities and places so that they do not go through
/// each other. No contact is kept from one step to the next, so none outlives a teleport or a change of size.
class ContactSolver {
public:
    ContactSolver();

    btDispatcher& Dispatcher() { return dispatcher; }
    void Solve(Broadphase& broadphase, int iterations);

private:
    void FindContacts(btBroadphasePair& pair);
    void DropAlgorithm(btBroadphasePair& pair);
    /// Tells a body what fixed thing it touched, and which way from it.
    static void NoteFixedContact(const btPersistentManifold& manifold);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereOnBox;
    btDispatcherInfo dispatchInfo;
    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo solverInfo;
    /// Stands for everything that physics does not move.
    btCollisionObject scenery;
    std::vector<btPersistentManifold*> touching;
};

}  // namespace engine
