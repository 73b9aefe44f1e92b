/*
 * Hands each event to the registered providers in the order of their registration. Until
 * Initialize has run, SendEvent only queues; afterwards it delivers at once. Providers given to
 * the constructor come first, and Initialize appends its own two at each call, so it is to be
 * called once.
 */
#include "services/analytics/analytics_service.h"

#include "engine/core/log.h"
#include "sdk/analytics.h"

namespace Vinteral {

AnalyticsService::AnalyticsService(std::vector<std::shared_ptr<AnalyticsProvider>> providers)
    : _analyticsProviders(std::move(providers)) {}

void AnalyticsService::Initialize() {
    RegisterProvider(std::make_shared<AppAnalyticsWrapper>());
    RegisterProvider(std::make_shared<AttributionWrapper>());
    // Set before the queue is sent, so that an event which a provider sends meanwhile is delivered
    // and not queued again.
    _isInitialized = true;
    ProcessPendingEvents();
}

void AnalyticsService::RegisterProvider(std::shared_ptr<AnalyticsProvider> provider) {
    _analyticsProviders.push_back(std::move(provider));
}

void AnalyticsService::SendEvent(std::string eventName, std::optional<EventParameters> parameters) {
    if (_isInitialized) return ProcessEvent({std::move(eventName), std::move(parameters)});
    // The name is copied, not moved, because the log line below still reads it.
    _pendingEvents.push_back({eventName, std::move(parameters)});
    engine::Log::Info("Event '{}' queued, awaiting initialization.", eventName);
}

void AnalyticsService::SendDesignEvent(std::string_view eventName, std::optional<float> value) const {
    sdk::Analytics::Instance().DesignEvent(eventName, value);
}

void AnalyticsService::ProcessEvent(const Event& event) {
    // Goes by index, since a provider that registers another one may make the vector reallocate. A
    // std::exception from one provider does not keep the event from the rest.
    for (size_t i = 0; i < _analyticsProviders.size(); ++i) {
        try {
            _analyticsProviders[i]->NewEvent(event.name, event.parameters);
        } catch (const std::exception& error) {
            engine::Log::Error("Failed to send event '{}' for provider: {}", event.name, error.what());
        }
    }
}

void AnalyticsService::ProcessPendingEvents() {
    // The queue is emptied first, so the loop walks a list of its own.
    for (const Event& event : std::exchange(_pendingEvents, {})) ProcessEvent(event);
}

}  // namespace Vinteral
