#pragma once

#include "events/local/les_do_event_selector.h"
#include "events/local/les_listener_base.h"

namespace Oxa::inline Events {

struct TransmitterEventContainer final : LESContainerBase {
    void OnHashEventCode() override { HashEventCodes(callbacks); }

    std::vector<LESDoDelayedEventSelector> callbacks;
    ENGINE_FIELDS(TransmitterEventContainer, callbacks)
};

/// Passes an event on as other events, each with its own channel, level and wait.
class LES_EventsTransmitter final : public LESListenerBase<TransmitterEventContainer> {
private:
    void OnLocalEventRecieved(TransmitterEventContainer& container) override {
        DoEventsByHashCode(container.callbacks, CurrEventService());
    }
};

}  // namespace Oxa::inline Events
