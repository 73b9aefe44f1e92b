#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/event.h"

namespace Oxa::inline Events {

/// One listener's handler. The entry never keeps the listener alive.
template <class TData>
struct ListenerWeakReference {
    bool IsDead() const { return !weakListener.IsAlive(); }

    engine::Identity weakListener;
    engine::Delegate<void(const TData&)> eventHandler;
};

/// A container of any payload type.
class IEventContainer {
public:
    virtual ~IEventContainer() = default;
    virtual void CleanupAll() = 0;
};

/// The handlers of one payload type, at most one to a listener, in the order of registration.
template <class TData>
class EventContainer : public IEventContainer {
public:
    explicit EventContainer(std::size_t capacity = 16) { listeners.reserve(capacity); }

    /// The handler is a method of the listener or any callable. It replaces the listener's earlier one, and goes last.
    template <class Listener, class Handler>
    void AddListener(Listener* listener, Handler eventHandler) {
        const engine::Identity identity = engine::IdentityOf(listener);
        RemoveListener(identity);
        if (!identity.IsAlive()) return;
        listeners.push_back({identity, OwnedBy(listener, std::move(eventHandler))});
        eventHandlers.Add(listeners.back().eventHandler);
    }

    void RemoveListener(engine::Identity listener) {
        RemoveWhere([&](const Entry& entry) { return entry.weakListener == listener; });
    }

    bool HasListener(engine::Identity listener) const {
        return std::ranges::find(listeners, listener, &Entry::weakListener) != listeners.end();
    }

    /// Calls the handlers as they stood when the raise began. An exception ends it and reaches the caller.
    void Invoke(const TData& data) {
        CleanDeadReferences();
        eventHandlers(data);
    }

    void CleanupAll() override {
        eventHandlers.Clear();
        listeners.clear();
    }

private:
    using Entry = ListenerWeakReference<TData>;

    template <class Listener, class Handler>
    static engine::Delegate<void(const TData&)> OwnedBy(Listener* listener, Handler handler) {
        if constexpr (std::is_base_of_v<engine::DelegateBase, Handler>) {
            // A delegate may belong to another object, and has to keep watching that one too.
            return {listener, [handler](const TData& data) { handler(data); }};
        } else {
            return {listener, std::move(handler)};
        }
    }

    void CleanDeadReferences() {
        RemoveWhere([](const Entry& entry) { return entry.IsDead(); });
    }

    template <class Predicate>
    void RemoveWhere(Predicate predicate) {
        for (const Entry& entry : listeners) {
            if (predicate(entry)) eventHandlers.Remove(entry.eventHandler);
        }
        std::erase_if(listeners, predicate);
    }

    engine::Event<const TData&> eventHandlers;
    std::vector<Entry> listeners;
};

}  // namespace Oxa::inline Events
