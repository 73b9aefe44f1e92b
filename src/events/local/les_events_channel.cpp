/*
 * Passes a raise to the member hubs and holds back changes to the set meanwhile, so that the walk
 * over it stays valid.
 */
#include "events/local/les_events_channel.h"

namespace Oxa::inline Events {
namespace {

constexpr std::size_t kExpectedMembers = 64;

}  // namespace

LESEventsChannel::LESEventsChannel() {
    aggregators.reserve(kExpectedMembers);
    addRemoveBuffer.reserve(kExpectedMembers);
}

void LESEventsChannel::Invoke(EventHash hashCode) {
    Deliver([&](LESAggregator& member) { member.InvokeEnumEventRecurcive(hashCode); });
}

void LESEventsChannel::Request(const Member& member, bool join) {
    if (isInvoking) {
        addRemoveBuffer[member] = join;
    } else if (join) {
        aggregators.insert(member);
    } else {
        aggregators.erase(member);
    }
}

void LESEventsChannel::EndDelivery() {
    // Must come before the loop, or `Request` would write into the buffer being walked instead of
    // the set.
    isInvoking = false;
    for (const auto& [member, join] : addRemoveBuffer) Request(member, join);
    addRemoveBuffer.clear();
    // Delivery skips destroyed hubs; they are dropped here, when no walk is running.
    aggregators.EraseIf(IsDestroyed);
}

}  // namespace Oxa::inline Events
