/*
 * Finds which colliders overlap a trigger after a step, and tells listeners what has changed since
 * the step before. Update makes the last list the previous one, gathers a new one from the
 * broadphase's pairs, and announces the difference in each direction. Both lists are sorted by a
 * key made of the two serials, which the comparison depends on.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_listener.h"

namespace engine {
namespace {

std::uint64_t KeyOf(const ColliderProxy& older, const ColliderProxy& newer) {
    // The older serial fills the high half, so sorting goes by the older collider first, then by
    // the newer.
    return std::uint64_t{older.serial} << 32 | newer.serial;
}

void Tell(const Node& node, const Collider& own, void (TriggerListener::*notice)(Collider&), Collider& other) {
    // Size and activity are looked up again each time round, since a listener may change the
    // components or deactivate the node.
    for (std::size_t i = 0; i < node.Components().size() && node.IsActiveInHierarchy(); ++i) {
        Component* component = node.Components()[i];
        auto* listener = dynamic_cast<TriggerListener*>(component);
        if (listener && listener->ListensThrough(own)) {
            Guard(component, [&] { (listener->*notice)(other); });
        }
    }
}

void Tell(const ColliderProxy& side, void (TriggerListener::*notice)(Collider&), Collider& other) {
    const Node& node = side.collider.GetNode();
    const RigidBody* body = side.body.Get();
    Tell(node, side.collider, notice, other);
    // A body on the collider's own node has been covered by the call above; telling it again would
    // double the notice.
    if (body && &body->GetNode() != &node) Tell(body->GetNode(), side.collider, notice, other);
}

}  // namespace

void TriggerTracker::Update(Broadphase& broadphase) {
    std::swap(current, previous);
    Gather(broadphase);
    Announce(previous, current, &TriggerListener::OnTriggerExit);
    Announce(current, previous, &TriggerListener::OnTriggerEnter);
}

void TriggerTracker::Gather(Broadphase& broadphase) {
    current.clear();
    for (const btBroadphasePair& pair : broadphase.Pairs()) {
        if (!Broadphase::BoundsTouch(pair)) continue;
        ColliderProxy* a = &ColliderProxy::Of(pair.m_pProxy0);
        ColliderProxy* b = &ColliderProxy::Of(pair.m_pProxy1);
        // The broadphase may give a pair either way round; a fixed order gives it the same key in
        // each step.
        if (b->serial < a->serial) std::swap(a, b);
        if ((a->isTrigger || b->isTrigger) && a->Overlaps(*b)) current.push_back({KeyOf(*a, *b), a, b});
    }
    std::ranges::sort(current, {}, &Overlap::key);
}

void TriggerTracker::Announce(const std::vector<Overlap>& overlaps, const std::vector<Overlap>& except, Notice notice) {
    changed.clear();
    // The whole difference is worked out before the first listener runs. With keys {1, 2} against
    // {2, 3}, it is {1}.
    std::ranges::set_difference(overlaps, except, std::back_inserter(changed), {}, &Overlap::key, &Overlap::key);
    for (const auto& [key, older, newer] : changed) {
        // A collider that has been disabled since, even for a moment, has another serial.
        if (!older || !newer || KeyOf(*older, *newer) != key) continue;
        Tell(*older, notice, newer->collider);
        Tell(*newer, notice, older->collider);
    }
}

}  // namespace engine
