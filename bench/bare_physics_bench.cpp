/*
 * Times Bullet without the engine: a static box and a grid of spheres, with one world step per
 * iteration. Before each step the loop gives the spheres a new horizontal velocity whose heading
 * turns with time, so the crowd keeps moving and colliding.
 */
#include <cmath>
#include <cstdlib>
#include <deque>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

namespace {

/// Moving spheres on a floor in Bullet alone, as dense as the crowd of PlayFrame: the floor under that benchmark.
void BarePhysics(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btBoxShape floorShape({200, 1, 200});
    btSphereShape sphere(0.4F);
    // The world keeps pointers to the bodies, and a deque does not move its elements when it grows
    // at the end. The world is declared after all that it points to, so it is destroyed first.
    std::deque<btRigidBody> bodies;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);

    const auto add = [&](float mass, btCollisionShape& shape, const btVector3& position) {
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape);
        body.setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
        body.setFriction(0);
        body.setActivationState(mass > 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        world.addRigidBody(&body);
    };
    // The box is 1 high either side of its centre, so its top lies at 0 and spheres of radius 0.4
    // start resting on it.
    add(0, floorShape, {0, -1, 0});
    // For 128 spheres the root is 11.3 and the side 12: ten full rows and 8 in the eleventh.
    const auto side = static_cast<int>(std::ceil(std::sqrt(state.range(0))));
    for (int i = 0; i < state.range(0); ++i) {
        const std::div_t cell = std::div(i, side);
        add(1, sphere, btVector3(3.0F * static_cast<float>(cell.rem), 0.4F, 3.0F * static_cast<float>(cell.quot)));
    }

    float time = 0;
    for (auto _ : state) {
        time += 0.02F;
        // Index 0 is the floor, which must stay still.
        for (std::size_t i = 1; i < bodies.size(); ++i) {
            const float heading = time + static_cast<float>(i);
            bodies[i].setLinearVelocity({std::cos(heading), bodies[i].getLinearVelocity().y(), std::sin(heading)});
        }
        // With no substeps allowed, Bullet advances by exactly the time given, once per call,
        // instead of saving up time for fixed steps.
        world.stepSimulation(0.02F, 0);
    }
}
BENCHMARK(BarePhysics)->Arg(128)->Arg(512)->Arg(2048)->Unit(benchmark::kMicrosecond);

}  // namespace
