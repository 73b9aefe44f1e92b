#pragma once

#include <cstdint>
#include <list>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "engine/core/delegate.h"

namespace Oxa {

/// The actions of one kind of step, sorted into orders.
class UpdateContainer {
public:
    using ActionSet = std::pmr::list<engine::Action>;

    static constexpr int MAX_ORDERS = 256;
    /// Room made in advance, and no limit.
    static constexpr std::size_t kExpectedActions = 512;

    UpdateContainer();

    /// These two must not be called by an action of this container.
    void Subscribe(std::uint8_t order, const engine::Action& callback);
    void Unsubscribe(const engine::Action& callback);
    void Invoke();
    /// An action may call this: it ends the run.
    void Reset();

    int ActionsCount() const { return static_cast<int>(actionToOrder.size()); }
    const std::pmr::vector<ActionSet>& DebugActionsArr() const { return onUpdate; }

private:
    struct Place {
        std::uint8_t order;
        ActionSet::iterator entry;
    };

    // All orders share one store of recycled entries, so that subscribing during play does not reach the heap.
    std::pmr::monotonic_buffer_resource room{kExpectedActions * 512};
    std::pmr::unsynchronized_pool_resource entries{&room};
    std::pmr::vector<ActionSet> onUpdate{MAX_ORDERS, &entries};
    std::pmr::unordered_map<engine::Action, Place> actionToOrder{&entries};
    bool abortInvoke = false;
};

}  // namespace Oxa
