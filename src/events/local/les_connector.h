#pragma once

#include "events/local/les_component.h"

namespace Oxa::inline Events {

class LESAggregator;

/// Lends the listeners and hubs of a detachable piece to whichever actor's hub it is connected to.
class LESConnector final : public engine::Component {
public:
    /// Hubs that are connected already keep what they hold.
    void CollectListeners();
    void ConnectTo(LESAggregator& localEvents);
    void DisconnectFrom(LESAggregator& localEvents);

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// A hub is listed once for each time that it was connected.
    std::vector<engine::Handle<LESAggregator>> connectedLocalEvents;

    bool autoCollectListenersOnAwake = false;
    bool autoDisconnectOnDestroy = true;
    LESComponentList addComponentsList;
    ENGINE_FIELDS(LESConnector, autoCollectListenersOnAwake, autoDisconnectOnDestroy, addComponentsList)
};

}  // namespace Oxa::inline Events
