/*
 * Keeps one listener's link to its hub and runs the hooks around each change of it.
 */
#include "events/local/les_code_events_listener_base.h"

#include "events/local/les_aggregator.h"

namespace Oxa::inline Events {

void LESCodeEventsListenerBase::SetCurrentLocalEventsService(LESAggregator* aggregator) {
    // The hook comes before the handle changes, so it still sees the hub that is being left.
    if (!aggregator) OnDisconnected();
    currEventService = aggregator;
    if (aggregator) OnConnected();
}

void LESCodeEventsListenerBase::Initialize() {
    // The flag goes up before the hook runs, so a nested call does nothing.
    if (!std::exchange(isInited, true)) OnInitialize();
}

void LESCodeEventsListenerBase::OnLocalServiceConnectChanged(bool isActive) {
    isActive ? OnConnected() : OnDisconnected();
}

}  // namespace Oxa::inline Events
