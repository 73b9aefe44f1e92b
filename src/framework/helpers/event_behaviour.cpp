/*
 * Keeps an observer from being called twice per event: one equal to an observer already held is
 * not added, so one removal is enough.
 */
#include "framework/helpers/event_behaviour.h"

namespace Dravik {

void EventBehaviour::AddEventListener(ChangedEventHandler observer) {
    if (!EventListener.Contains(observer)) EventListener.Add(std::move(observer));
}

void EventBehaviour::RemoveEventListener(const ChangedEventHandler& observer) {
    EventListener.Remove(observer);
}

void EventBehaviour::DispatchEvent(const ERespond& e) {
    EventListener(*this, e);
}

}  // namespace Dravik
