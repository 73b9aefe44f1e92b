#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "services/analytics/analytics_provider.h"

namespace Vinteral {

/// Sends an event to every analytics backend, and holds events back until the backends have started.
class AnalyticsService final : public engine::Tracked {
public:
    explicit AnalyticsService(std::vector<std::shared_ptr<AnalyticsProvider>> providers);

    bool IsInitialized() const { return _isInitialized; }
    /// Adds the app-analytics and attribution providers, and sends what has been queued.
    void Initialize();
    void RegisterProvider(std::shared_ptr<AnalyticsProvider> provider);

    void SendEvent(std::string eventName, std::optional<EventParameters> parameters = std::nullopt);
    /// Goes straight to the analytics SDK, past the queue and the providers.
    void SendDesignEvent(std::string_view eventName, std::optional<float> value = std::nullopt) const;

private:
    struct Event {
        std::string name;
        std::optional<EventParameters> parameters;
    };

    void ProcessEvent(const Event& event);
    void ProcessPendingEvents();

    std::vector<std::shared_ptr<AnalyticsProvider>> _analyticsProviders;
    bool _isInitialized = false;
    std::deque<Event> _pendingEvents;
};

}  // namespace Vinteral
