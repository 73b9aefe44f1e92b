#pragma once

#include "events/local/les_component.h"
#include "events/local/les_listener.h"

namespace Oxa::inline Events {

/// Base of every listener and sender component. The hub may connect and initialise it before its own `OnCreate`, and
/// while its object is inactive.
class LESCodeEventsListenerBase : public LESLeaf, public virtual ILESRawListener {
public:
    /// The hub that it is connected to, or null.
    LESAggregator* CurrEventService() const { return currEventService.Get(); }

    int InitializeOrder() const override { return 0; }
    void SetCurrentLocalEventsService(LESAggregator* aggregator) override;
    void Initialize() override;
    void OnLocalServiceConnectChanged(bool isActive);

protected:
    /// `CurrEventService` is the hub in question in both.
    virtual void OnConnected() {}
    virtual void OnDisconnected() {}
    /// Once, however many hubs it joins.
    virtual void OnInitialize() {}

private:
    bool isInited = false;
    engine::Handle<LESAggregator> currEventService;
};

}  // namespace Oxa::inline Events
