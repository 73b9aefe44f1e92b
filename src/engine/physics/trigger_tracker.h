#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Broadphase;
class Collider;
class ColliderProxy;
class TriggerListener;

/// Compares the trigger overlaps of one step with those of the last, and tells the listeners: exits, then enters,
/// each in the order in which the colliders were enabled.
class TriggerTracker {
public:
    void Update(Broadphase& broadphase);

private:
    struct Overlap {
        /// The serials of both colliders.
        std::uint64_t key;
        Handle<ColliderProxy> older;
        Handle<ColliderProxy> newer;
    };
    using Notice = void (TriggerListener::*)(Collider&);

    void Gather(Broadphase& broadphase);
    void Announce(const std::vector<Overlap>& overlaps, const std::vector<Overlap>& except, Notice notice);

    /// Both sorted by key.
    std::vector<Overlap> current;
    std::vector<Overlap> previous;
    std::vector<Overlap> changed;
};

}  // namespace engine
