/*
 * Joins a hub to its listed channels and takes it out again. The list and the flags live in the
 * aggregator, and this module works on them through its reference. Subscribe and Unsubscribe cover
 * the whole list once Initialize has run, whereas adding or removing a channel acts on that one at
 * once.
 */
#include "events/local/channels_module.h"

#include "events/local/les_events_channel.h"

using namespace engine;

namespace Oxa::inline Events {

void ChannelsModule::Subscribe() {
    TellEachChannel(&LESEventsChannel::Subscribe);
}

void ChannelsModule::Unsubscribe() {
    TellEachChannel(&LESEventsChannel::Unsubscribe);
}

void ChannelsModule::TellEachChannel(void (LESEventsChannel::*tell)(LESAggregator&)) {
    if (!m_isInited) return;
    for (const Handle<LESEventsChannel>& channel : m_aggregator.channels) {
        // An entry whose channel is gone is passed over, though it stays listed.
        if (channel) (*channel.*tell)(m_aggregator);
    }
}

void ChannelsModule::AddChannel(LESEventsChannel* channel) {
    auto& channels = m_aggregator.channels;
    // Refusing duplicates means that one RemoveChannel is enough to undo any number of adds.
    if (!channel || m_aggregator.isDestroyed || std::ranges::count(channels, Handle(channel))) return;
    channels.push_back(channel);
    channel->Subscribe(m_aggregator);
}

void ChannelsModule::RemoveChannel(LESEventsChannel* channel) {
    auto& channels = m_aggregator.channels;
    const auto listed = std::ranges::find(channels, Handle(channel));
    if (!channel || listed == channels.end()) return;
    channels.erase(listed);
    channel->Unsubscribe(m_aggregator);
}

int ChannelsModule::Count() const {
    return static_cast<int>(m_aggregator.channels.size());
}

bool ChannelsModule::CanRecieveEvents() const {
    return m_aggregator.m_allowRecieveChannelEvents;
}

void ChannelsModule::SetCanRecieveEvents(bool on) {
    m_aggregator.m_allowRecieveChannelEvents = on;
}

bool ChannelsModule::CanRecieveEventsWhenDisabled() const {
    return m_aggregator.m_allowRecieveChannelEventsWhenDisabled;
}

void ChannelsModule::SetCanRecieveEventsWhenDisabled(bool on) {
    m_aggregator.m_allowRecieveChannelEventsWhenDisabled = on;
    // A disabled hub joins its channels now instead of waiting to be enabled.
    if (on && !m_aggregator.isEnabled) Subscribe();
}

}  // namespace Oxa::inline Events
