/*
 * Gathers the components on and below its node, adds them to a hub on connecting and takes them
 * out on disconnecting. The hubs are remembered, so that destruction can undo the connections that
 * are left.
 */
#include "events/local/les_connector.h"

#include "events/local/les_aggregator.h"

using namespace engine;

namespace Oxa::inline Events {

void LESConnector::CollectListeners() {
    // `false` makes nested hubs collect their own lists without adding them yet.
    LESUtils::CollectListeners(nullptr, GetNode(), addComponentsList, false);
}

void LESConnector::ConnectTo(LESAggregator& localEvents) {
    connectedLocalEvents.push_back(&localEvents);
    localEvents.AddComponents(addComponentsList);
}

void LESConnector::DisconnectFrom(LESAggregator& localEvents) {
    const auto listed = std::ranges::find(connectedLocalEvents, Handle(&localEvents));
    if (listed != connectedLocalEvents.end()) connectedLocalEvents.erase(listed);
    localEvents.RemoveComponents(addComponentsList);
}

void LESConnector::OnCreate() {
    if (autoCollectListenersOnAwake) CollectListeners();
}

void LESConnector::OnDestroy() {
    if (!autoDisconnectOnDestroy) return;
    // The member is emptied first, so a `DisconnectFrom` that comes back during the loop cannot
    // erase from the list being walked.
    for (const Handle<LESAggregator>& hub : std::exchange(connectedLocalEvents, {})) {
        if (hub) hub->RemoveComponents(addComponentsList);
    }
}

}  // namespace Oxa::inline Events
