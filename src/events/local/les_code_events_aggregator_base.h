#pragma once

#include "events/event_container.h"
#include "events/local/les_composite.h"

namespace Oxa::inline Events {

/// The handlers that code registers on one hub, by payload type. The rules are those of the global bus, except that
/// a change of scene leaves them alone.
class LESCodeEventsAggregatorBase : public LESComposite {
public:
    /// `AddCodeEventListener<EnemyReward>(this, &Player::OnReward)`, or with a lambda.
    template <class TData, class Listener, class Handler>
    void AddCodeEventListener(Listener* listener, Handler eventHandler) {
        if (!Find<TData>()) listenersList[typeid(TData)] = std::make_unique<EventContainer<TData>>();
        Find<TData>()->AddListener(listener, std::move(eventHandler));
    }

    template <class TData, class Listener>
    void RemoveCodeEventListener(const Listener* listener) {
        if (auto* container = Find<TData>()) container->RemoveListener(engine::IdentityOf(listener));
    }

    void ClearCodeEventSubscribes() {
        for (const auto& [type, container] : listenersList) container->CleanupAll();
    }

protected:
    /// This hub's own handlers only.
    template <class TData>
    void Invoke(const TData& data) {
        if (auto* container = Find<TData>()) container->Invoke(data);
    }

private:
    template <class TData>
    EventContainer<TData>* Find() {
        const auto* container = listenersList.Find(typeid(TData));
        return container ? static_cast<EventContainer<TData>*>(container->get()) : nullptr;
    }

    engine::OrderedMap<std::type_index, std::unique_ptr<IEventContainer>> listenersList;
};

}  // namespace Oxa::inline Events
