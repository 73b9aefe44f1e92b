#pragma once

#include <cstdint>

#include "engine/core/delegate.h"
#include "events/local/les_event_selector.h"
#include "toolkit/data_system/packed_data_id.h"

namespace Oxa::inline Events {

class LESEventsChannel;

/// An event to raise: first on its channel, then on the hub at its level. One selector raises at most once for each
/// value of the game time, and while time stands still at most once a frame. The hub may be null; without a value it
/// is silent.
class LESDoEventSelector : public LESEventSelector {
public:
    using LESEventSelector::LESEventSelector;

    void DoEvent(LESAggregator* currAggregator);
    /// Uses the hash of the last `HashEventCode`.
    void DoEventByHashCode(LESAggregator* currAggregator);
    /// At once, however often it has been raised.
    void DoEventInternal(LESAggregator* currAggregator) const;
    /// True once for each value of the game time, or for each frame while time stands still.
    bool CanCallEvent();

    EventLevel eventLevel = EventLevel::Current;
    engine::Handle<LESEventsChannel> channel;

private:
    virtual void Send(LESAggregator* currAggregator) { DoEventInternal(currAggregator); }

    float lastCallTime = -1;
    std::int64_t lastCallFrame = -1;
    ENGINE_FIELDS(LESDoEventSelector, eventLevel, channel)
};

class LESDoEventSelectorForRuntimeInspector : public LESDoEventSelector {};

/// Raises after a wait, counted in fixed steps. Nothing cancels a pending raise, not even the selector's end.
class LESDoDelayedEventSelector final : public LESDoEventSelector, public engine::Tracked {
public:
    using LESDoEventSelector::LESDoEventSelector;

    void RunDelayedCall(LESAggregator* currAggregator);

    /// At 0 or below it raises inside the call.
    float waitTime = 0;

private:
    void Send(LESAggregator* currAggregator) override;

    ENGINE_FIELDS(LESDoDelayedEventSelector, waitTime)
};

/// An event to wait for once, and for how long at most.
class LESOneShotCallbackSelector final : public LESEventSelector {
public:
    using LESEventSelector::LESEventSelector;

    /// Gives a dead handle without a hub.
    PackedDataID AddTo(LESAggregator* lESAggregator, engine::Action callback) const;

    float timeout = 0;
    ENGINE_FIELDS(LESOneShotCallbackSelector, timeout)
};

/// `DoEventByHashCode` on each, in order.
template <class Selectors>
void DoEventsByHashCode(Selectors& selectors, LESAggregator* currAggregator) {
    for (LESDoEventSelector& selector : selectors) selector.DoEventByHashCode(currAggregator);
}

}  // namespace Oxa::inline Events
