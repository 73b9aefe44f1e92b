#pragma once

#include <span>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_proxy.h"

namespace engine {

class PhysicsSettings;

/// The bounds of all colliders, and the pairs of them that are near each other and may meet.
/// Each collider has an entry of its own, whichever body it belongs to, so each can have its own layer.
class Broadphase final : private btOverlapFilterCallback {
public:
    /// The dispatcher frees what the contact solver keeps in a pair when the pair ends.
    Broadphase(const PhysicsSettings& settings, btDispatcher& dispatcher);

    btBroadphaseProxy* Add(ColliderProxy& proxy, Vec3 min, Vec3 max);
    void Move(btBroadphaseProxy* entry, Vec3 min, Vec3 max);
    void Remove(btBroadphaseProxy* entry);
    /// Once a step: forgets some of the pairs that have drifted apart.
    void Tidy();

    std::span<btBroadphasePair> Pairs();
    /// Pairs are made early and dropped late, so many are not this close.
    static bool BoundsTouch(const btBroadphasePair& pair) {
        return TestAabbAgainstAabb2(pair.m_pProxy0->m_aabbMin, pair.m_pProxy0->m_aabbMax, pair.m_pProxy1->m_aabbMin,
                                    pair.m_pProxy1->m_aabbMax);
    }

    /// These two call `visit(ColliderProxy&)` for each collider whose bounds may be met.
    template <class Visit>
    void VisitBox(Vec3 min, Vec3 max, Visit visit) {
        Visitor visitor(visit);
        const auto box = btDbvtVolume::FromMM(ToBullet(min), ToBullet(max));
        for (const btDbvt& set : tree.m_sets) set.collideTVNoStackAlloc(set.m_root, box, stack, visitor);
    }
    template <class Visit>
    void VisitRay(const Ray& ray, float length, Visit visit) {
        Visitor visitor(visit);
        WalkRay(ray, length, visitor);
    }

private:
    template <class Visit>
    struct Visitor final : btDbvt::ICollide {
        explicit Visitor(Visit& visit) : visit(visit) {}
        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override {
            visit(ColliderProxy::Of(static_cast<const btDbvtProxy*>(leaf->data)));
        }
        Visit& visit;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    void WalkRay(const Ray& ray, float length, btDbvt::ICollide& visitor);

    const PhysicsSettings& settings;
    btDispatcher& dispatcher;
    btDbvtBroadphase tree;
    /// Kept so that queries allocate nothing.
    btNodeStack stack;
};

}  // namespace engine
