/*
 * Matches an actor's hash against each container and raises the enter or exit events of all that
 * match, on the sender's own hub.
 */
#include "events/local/components/les_trigger_sender.h"

namespace Oxa::inline Events {

void TriggerSenderContainer::OnHashEventCode() {
    HashEventCodes(onEnterEvents);
    HashEventCodes(onExitEvents);
}

void LES_TriggerSender::RecieveEvent(EventHash eventHashCode, bool isEnter) {
    // Zero counts as no event; without this check it would match containers whose hash is also
    // zero.
    if (eventHashCode == 0) return;
    for (TriggerSenderContainer& container : events) {
        if (container.EventHashCode() == eventHashCode) OnLocalEventRecieved(container, isEnter);
    }
}

void LES_TriggerSender::OnLocalEventRecieved(TriggerSenderContainer& eventContainer, bool isEnter) {
    if (!GetNode().IsActiveInHierarchy()) return;
    DoEventsByHashCode(isEnter ? eventContainer.onEnterEvents : eventContainer.onExitEvents, CurrEventService());
}

}  // namespace Oxa::inline Events
