/*
 * Raises a selector's event, at once or after a wait. `DoEvent` and `DoEventByHashCode` share the
 * repeat check and then go through `Send`, which the delayed selector overrides to queue the
 * raise. `DoEventInternal` does the raising itself and skips that check.
 */
#include "events/local/les_do_event_selector.h"

#include "engine/scene/time.h"
#include "events/local/les_data_systems.h"
#include "events/local/les_events_channel.h"

using namespace engine;

namespace Oxa::inline Events {

void LESDoEventSelector::DoEvent(LESAggregator* currAggregator) {
    if (!CanCallEvent()) return;
    // Hashed afresh, so a value set since the last raise counts here, unlike in
    // `DoEventByHashCode`.
    SetEventHashCode(LESUtils::GetHashCode(EnumValue()));
    Send(currAggregator);
}

void LESDoEventSelector::DoEventByHashCode(LESAggregator* currAggregator) {
    if (CanCallEvent()) Send(currAggregator);
}

void LESDoEventSelector::DoEventInternal(LESAggregator* currAggregator) const {
    const EventHash hashCode = EventHashCode();
    if (hashCode == 0) return;
    if (channel) channel->Invoke(hashCode);
    // A target that is also a member of the channel can get the event twice, once from each.
    if (LESAggregator* target = LESUtils::GetAggregatorByEventLevel(currAggregator, eventLevel)) {
        target->InvokeEnumEventRecurcive(hashCode);
    }
}

// With the time held at 5, calls in frames 10, 10 and 11 give true, false and true.
bool LESDoEventSelector::CanCallEvent() {
    // The frame counts too: while a paused window holds the game time, its buttons would otherwise be heard once.
    const bool isRepeat = lastCallTime == Time::Now() && lastCallFrame == Time::FrameCount();
    lastCallTime = Time::Now();
    lastCallFrame = Time::FrameCount();
    return !isRepeat;
}

void LESDoDelayedEventSelector::Send(LESAggregator* currAggregator) {
    waitTime > 0 ? RunDelayedCall(currAggregator) : DoEventInternal(currAggregator);
}

void LESDoDelayedEventSelector::RunDelayedCall(LESAggregator* currAggregator) {
    if (const auto system = LES_DataSystems::DelayedSystem()) {
        // The copy keeps the present hash and level for when the selector is gone. While the
        // selector lives, its state at the end of the wait decides.
        system->Add({waitTime, this, *this, currAggregator}, DataSystem::UpdateMethod::FixedUpdate);
    }
}

PackedDataID LESOneShotCallbackSelector::AddTo(LESAggregator* lESAggregator, Action callback) const {
    if (!lESAggregator) return {};
    return lESAggregator->AddOneShotCallback(EnumValue(), timeout, std::move(callback));
}

}  // namespace Oxa::inline Events
