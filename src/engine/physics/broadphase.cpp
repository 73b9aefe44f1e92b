/*
 * Wraps Bullet's dynamic bounds tree, which holds one entry for each collider that can be met. As
 * the tree finds two entries close together it asks `needBroadphaseCollision` whether to keep the
 * pair, and `Pairs` hands the kept ones out. Box and ray queries walk the same tree but skip that
 * filter, so their callers check layers and triggers themselves.
 */
#include "engine/physics/broadphase.h"

#include "engine/physics/physics_settings.h"

namespace engine {

Broadphase::Broadphase(const PhysicsSettings& settings, btDispatcher& dispatcher)
    : settings(settings), dispatcher(dispatcher) {
    tree.getOverlappingPairCache()->setOverlapFilterCallback(this);
    // Bounds reach ahead of a moving collider by its own half size, so most steps leave the tree as it is.
    tree.setVelocityPrediction(1);
}

btBroadphaseProxy* Broadphase::Add(ColliderProxy& proxy, Vec3 min, Vec3 max) {
    // This can make pairs at once, so the proxy's layer, body, trigger flag and shape have to be
    // set before the call.
    return tree.createProxy(ToBullet(min), ToBullet(max), proxy.bulletShape->getShapeType(), &proxy, 0, 0, &dispatcher);
}

void Broadphase::Move(btBroadphaseProxy* entry, Vec3 min, Vec3 max) {
    if (min == FromBullet(entry->m_aabbMin) && max == FromBullet(entry->m_aabbMax)) return;
    tree.setAabb(entry, ToBullet(min), ToBullet(max), &dispatcher);
}

void Broadphase::Remove(btBroadphaseProxy* entry) {
    tree.destroyProxy(entry, &dispatcher);
}

void Broadphase::Tidy() {
    tree.calculateOverlappingPairs(&dispatcher);
}

std::span<btBroadphasePair> Broadphase::Pairs() {
    btBroadphasePairArray& pairs = tree.getOverlappingPairCache()->getOverlappingPairArray();
    // An empty array has no element 0 whose address could be taken.
    return {pairs.size() > 0 ? &pairs[0] : nullptr, static_cast<std::size_t>(pairs.size())};
}

bool Broadphase::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const ColliderProxy& a = ColliderProxy::Of(first);
    const ColliderProxy& b = ColliderProxy::Of(second);
    // Colliders of one body never pair. Scenery has no body, so the null check keeps two pieces of
    // it from counting as one body.
    if (!settings.Meet(a.layer, b.layer) || (a.body && a.body == b.body)) return false;
    // Two solid colliders that physics does not move have nothing to solve, but a trigger pairs
    // even with scenery.
    return a.isTrigger || b.isTrigger || a.solverBody || b.solverBody;
}

void Broadphase::WalkRay(const Ray& ray, float length, btDbvt::ICollide& visitor) {
    btVector3 inverse(0, 0, 0);
    std::array<unsigned, 3> signs{};
    for (int axis = 0; axis < 3; ++axis) {
        // An axis the ray does not move along gets a huge inverse instead of a division by zero.
        // Direction (0, -1, 0) gives an inverse y of -1 and signs 0, 1, 0.
        inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    const btVector3 thickness(0, 0, 0);
    // Bullet keeps moving and settled entries in separate trees, so both are walked.
    for (const btDbvt& set : tree.m_sets) {
        set.rayTestInternal(set.m_root, ToBullet(ray.origin), ToBullet(ray.PointAt(length)), inverse, signs.data(),
                            length, thickness, thickness, stack, visitor);
    }
}

}  // namespace engine
