#pragma once

#include "engine/core/statics.h"
#include "events/event_container.h"

namespace Oxa::inline Events {

/// The global bus: any object raises a record to all that listen for the record's type.
/// Unloading a scene drops every registration, so a listener that outlives scenes registers again after each load.
class EventAggregator {
public:
    /// `AddListener<OnChapterEnd>(this, &Level::Finish)`, or with a lambda. The listener is any `engine::Tracked`,
    /// and need not unregister. A second registration replaces the first and goes last.
    template <class TData, class Listener, class Handler>
    static void AddListener(Listener* listener, Handler eventHandler) {
        engine::Static<StaticEventContainer<TData>>().AddListener(listener, std::move(eventHandler));
    }

    template <class TData, class Listener>
    static void RemoveListener(const Listener* listener) {
        if (auto* container = engine::StaticIfMade<StaticEventContainer<TData>>()) {
            container->RemoveListener(engine::IdentityOf(listener));
        }
    }

    /// A record that has an `Erased()` form is raised in that form too, for listeners that cannot name its type.
    template <class TData>
    static void Invoke(TData data) {
        if (auto* container = engine::StaticIfMade<StaticEventContainer<TData>>()) container->Invoke(data);
        if constexpr (requires { data.Erased(); }) Invoke(data.Erased());
    }

    /// Drops every registration now, whatever the setting below.
    static void ForceClean();
    static bool ForceCleanOnSceneUnloaded();
    static void SetForceCleanOnSceneUnloaded(bool on);

private:
    template <class TData>
    class StaticEventContainer final : public engine::Tracked, public EventContainer<TData> {
    public:
        StaticEventContainer() : EventContainer<TData>(32) { AddCleanup({this, &StaticEventContainer::CleanupAll}); }
    };

    static void AddCleanup(engine::Action cleanup);
};

}  // namespace Oxa::inline Events
