#pragma once

#include <any>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"

namespace Dravik {

/// An event that a dispatcher routes by its key.
class BaseEvent {
public:
    explicit BaseEvent(engine::AnyEnum type) : type(type) {}
    virtual ~BaseEvent() = default;

    engine::AnyEnum Type() const { return type; }

private:
    engine::AnyEnum type;
};

/// An event of a `GameStream`, with its data.
class StreamEvent final : public BaseEvent {
public:
    StreamEvent(engine::AnyEnum type, std::any data) : BaseEvent(type), data(std::move(data)) {}

    const std::any& Data() const { return data; }

private:
    std::any data;
};

using EventCallback = engine::Delegate<void(const BaseEvent& e)>;

/// Listeners by key. One that is added twice is called twice.
class EventDispatcher {
public:
    virtual ~EventDispatcher() = default;

    virtual void AddEventListener(engine::AnyEnum eventType, EventCallback listener);
    /// Removes the first equal listener.
    virtual void RemoveEventListener(engine::AnyEnum eventType, const EventCallback& listener);
    /// Calls the key's listeners as they stood when it began. Their exceptions are dropped.
    virtual void DispatchEvent(const BaseEvent& e);

private:
    engine::OrderedMap<engine::AnyEnum, std::vector<EventCallback>> listeners;
};

}  // namespace Dravik
