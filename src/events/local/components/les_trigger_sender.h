#pragma once

#include "events/local/les_code_events_listener_base.h"
#include "events/local/les_container_base.h"
#include "events/local/les_do_event_selector.h"

namespace Oxa::inline Events {

/// Its value is a kind of actor, not an event of the hub.
struct TriggerSenderContainer final : LESContainerBase {
    void OnHashEventCode() override;

    std::vector<LESDoEventSelector> onEnterEvents;
    std::vector<LESDoEventSelector> onExitEvents;
    ENGINE_FIELDS(TriggerSenderContainer, onEnterEvents, onExitEvents)
};

/// A zone: raises events when a `LES_TriggerActor` of a listed kind enters or leaves the trigger on its object.
class LES_TriggerSender final : public LESCodeEventsListenerBase {
public:
    void RecieveEvent(EventHash eventHashCode, bool isEnter);

private:
    void OnInitialize() override { HashEventCodes(events); }
    void OnLocalEventRecieved(TriggerSenderContainer& eventContainer, bool isEnter);

    std::vector<TriggerSenderContainer> events;
    ENGINE_FIELDS(LES_TriggerSender, events)
};

}  // namespace Oxa::inline Events
