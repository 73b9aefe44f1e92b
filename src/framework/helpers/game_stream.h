#pragma once

#include "engine/core/statics.h"
#include "framework/helpers/event_dispatcher.h"

namespace Dravik {

/// The run's one stream of events keyed by the enumeration `T`. Its listeners are given a `StreamEvent`.
template <engine::DescribedEnum T>
class GameStream {
public:
    static void AddEventListener(T eventType, EventCallback listener) {
        Dispatcher().AddEventListener(eventType, std::move(listener));
    }
    static void RemoveEventListener(T eventType, const EventCallback& listener) {
        Dispatcher().RemoveEventListener(eventType, listener);
    }
    static void DispatchEvent(T eventType, std::any data = {}) {
        Dispatcher().DispatchEvent(StreamEvent(eventType, std::move(data)));
    }

private:
    static EventDispatcher& Dispatcher() { return engine::Static<GameStream>().dispatcher; }

    EventDispatcher dispatcher;
};

}  // namespace Dravik
