/*
 * Keeps a list of listeners per key and calls those of the event's own key in the order of adding.
 */
#include "framework/helpers/event_dispatcher.h"

#include <algorithm>

namespace Dravik {

void EventDispatcher::AddEventListener(engine::AnyEnum eventType, EventCallback listener) {
    std::vector<EventCallback>& list = listeners[eventType];
    // Callbacks that have become empty are swept out here, and only from the list that is being
    // added to.
    std::erase_if(list, [](const EventCallback& each) { return !each; });
    list.push_back(std::move(listener));
}

void EventDispatcher::RemoveEventListener(engine::AnyEnum eventType, const EventCallback& listener) {
    std::vector<EventCallback>* list = listeners.Find(eventType);
    if (!list) return;
    if (const auto found = std::ranges::find(*list, listener); found != list->end()) list->erase(found);
    // The key goes with its last listener, so removal leaves no empty list behind.
    if (list->empty()) listeners.erase(eventType);
}

void EventDispatcher::DispatchEvent(const BaseEvent& e) {
    for (const EventCallback& listener : listeners.ValueOr(e.Type())) {
        try {
            listener(e);
        } catch (const std::exception&) {
            // A listener that throws a `std::exception` does not keep the event from those after
            // it; anything else thrown ends the dispatch.
            continue;
        }
    }
}

}  // namespace Dravik
