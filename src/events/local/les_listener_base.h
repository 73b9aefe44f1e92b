#pragma once

#include "events/local/les_code_events_listener_base.h"
#include "events/local/les_container_base.h"

namespace Oxa::inline Events {

/// Base of a component that reacts to the events that content lists in its `events`.
template <std::derived_from<LESContainerBase> TEventContainer>
class LESListenerBase : public LESCodeEventsListenerBase, public ILESListener {
public:
    int ContainersCount() const override { return static_cast<int>(events.size()); }
    ILESContainer* GetContainer(int index) override { return &events.at(index); }

    /// A container is hashed only once, so a value that is changed later has no effect.
    void HashCallbacks() override {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].Callback()) continue;
            events[i].HashEventCode();
            events[i].SetCallback({this, [this, i] { OnLocalEventRecieved(events.at(i)); }});
        }
    }

protected:
    virtual void OnLocalEventRecieved(TEventContainer& container) = 0;

    std::vector<TEventContainer> events;
    ENGINE_FIELDS(LESListenerBase, events)
};

}  // namespace Oxa::inline Events
