/*
 * Turns an event's parameters into text and passes the event to one SDK service per wrapper. The
 * wrappers share AsText and keep no state. They look their service up at each event, so one that
 * has been replaced since the last event is not used again.
 */
#include "services/analytics/analytics_provider.h"

#include "engine/core/text.h"
#include "sdk/analytics.h"
#include "sdk/app_analytics.h"
#include "sdk/attribution.h"

namespace Vinteral {

sdk::Parameters AsText(const std::optional<EventParameters>& parameters) {
    sdk::Parameters texts;
    if (!parameters) return texts;
    for (const auto& [key, value] : *parameters) {
        // The visitor formats whichever type the value holds, so an int 3 under "level" becomes
        // the pair "level" and "3".
        texts.emplace_back(key, std::visit([](const auto& each) { return engine::Format("{0}", each); }, value));
    }
    return texts;
}

void AppAnalyticsWrapper::NewEvent(const std::string& eventName, const std::optional<EventParameters>& parameters) {
    sdk::AppAnalytics::Instance().LogEvent(eventName, AsText(parameters));
}

void AttributionWrapper::NewEvent(const std::string& eventName, const std::optional<EventParameters>& parameters) {
    sdk::Attribution::Instance().SendEvent(eventName, AsText(parameters));
}

void DesignEventsWrapper::NewEvent(const std::string& eventName, const std::optional<EventParameters>& parameters) {
    sdk::Analytics::Instance().DesignEventWithFields(eventName, AsText(parameters));
}

}  // namespace Vinteral
