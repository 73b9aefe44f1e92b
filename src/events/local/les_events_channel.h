#pragma once

#include "engine/content/asset.h"
#include "events/local/les_aggregator.h"

namespace Oxa::inline Events {

class ILESEventsChannel {
public:
    virtual ~ILESEventsChannel() = default;

    virtual void Subscribe(LESAggregator& aggregator) = 0;
    virtual void Unsubscribe(LESAggregator& aggregator) = 0;
    virtual void Invoke(EventHash hashCode) = 0;
};

/// Joins hubs that share no tree: a raise reaches every hub that lists this asset. Joining or leaving during a raise
/// takes effect when the outermost raise ends, and only a hub's last request counts.
class LESEventsChannel final : public engine::Asset, public ILESEventsChannel {
public:
    LESEventsChannel();

    void Subscribe(LESAggregator& aggregator) override { Request(&aggregator, true); }
    void Unsubscribe(LESAggregator& aggregator) override { Request(&aggregator, false); }

    void Invoke(EventHash hashCode) override;
    /// An enumeration value goes to the members' listeners, anything else to their code handlers.
    template <class TData>
    void Invoke(TData data) {
        EventHash hashCode = 0;
        if (LESUtils::IsEnumEvent(data, hashCode)) return Invoke(hashCode);
        Deliver([&](LESAggregator& member) { member.InvokeOnlyCodeEvents(data); });
    }

private:
    using Member = engine::Handle<LESAggregator>;

    template <class Raise>
    void Deliver(Raise raise) {
        const bool isOutermost = !std::exchange(isInvoking, true);
        const engine::ScopeExit end([&] {
            if (isOutermost) EndDelivery();
        });
        for (const Member& member : aggregators) {
            if (CanExecute(member)) raise(*member);
        }
    }

    static bool IsDestroyed(const Member& member) { return !member || member->IsDestroyed(); }
    static bool CanExecute(const Member& member) { return !IsDestroyed(member) && member->CanRecieveChannelEvent(); }
    void Request(const Member& member, bool join);
    void EndDelivery();

    engine::OrderedSet<Member> aggregators;
    engine::OrderedMap<Member, bool> addRemoveBuffer;
    bool isInvoking = false;
};

}  // namespace Oxa::inline Events
