#pragma once

namespace Oxa::inline Events {

class LESAggregator;
class LESEventsChannel;

/// A hub's membership of the channels that it lists.
class ChannelsModule {
public:
    explicit ChannelsModule(LESAggregator& owner) : m_aggregator(owner) {}

    /// Until then the hub neither joins nor leaves its channels.
    void Initialize() { m_isInited = true; }
    void Subscribe();
    void Unsubscribe();

    /// Lists the channel and joins it at once, even while the hub is disabled.
    void AddChannel(LESEventsChannel* channel);
    void RemoveChannel(LESEventsChannel* channel);
    /// Empty entries count.
    int Count() const;

    /// Switching either off leaves the membership as it is.
    bool CanRecieveEvents() const;
    void SetCanRecieveEvents(bool on);
    bool CanRecieveEventsWhenDisabled() const;
    void SetCanRecieveEventsWhenDisabled(bool on);

private:
    void TellEachChannel(void (LESEventsChannel::*tell)(LESAggregator&));

    LESAggregator& m_aggregator;
    bool m_isInited = false;
};

}  // namespace Oxa::inline Events
