#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/guard.h"

namespace engine {

/// A list of listeners. A raise calls them in order as they stood when it began, skips those whose owner is gone,
/// and allocates nothing. Nobody has to unsubscribe on destruction.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    /// The same listener may be added twice, and is then called twice.
    void Add(Listener listener) {
        if (listener) Edit().push_back(std::move(listener));
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Removes the last equal listener.
    void Remove(const Listener& listener) {
        List& list = Edit();
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i] == listener) return void(list.erase(list.begin() + i));
        }
    }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Listener(owner, method));
    }
    void RemoveAllOf(Identity owner) {
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.Owner() == owner; });
    }
    void Clear() { listeners.reset(); }

    bool Contains(const Listener& listener) const {
        for (const Listener& each : View()) {
            if (each == listener) return true;
        }
        return false;
    }
    bool IsEmpty() const {
        for (const Listener& each : View()) {
            if (each) return false;
        }
        return true;
    }

    /// An exception ends the raise and reaches the caller.
    void operator()(Args... args) const {
        const auto snapshot = listeners;
        for (const Listener& listener : View()) listener(args...);
    }

    /// For the engine's own notices: an exception is logged and ends only that listener.
    void RaiseGuarded(Args... args) const {
        const auto snapshot = listeners;
        for (const Listener& listener : View()) Guard(nullptr, [&] { listener(args...); });
    }

private:
    using List = std::vector<Listener>;

    std::span<const Listener> View() const { return listeners ? *listeners : std::span<const Listener>(); }

    /// Copies the list only while a raise still holds it.
    List& Edit() {
        if (listeners.use_count() != 1) listeners = std::make_shared<List>(listeners ? *listeners : List());
        std::erase_if(*listeners, [](const Listener& listener) { return !listener; });
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};

}  // namespace engine
