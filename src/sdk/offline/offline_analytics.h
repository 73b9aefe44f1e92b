#pragma once

#include "engine/scene/routine.h"
#include "sdk/analytics.h"
#include "sdk/app_analytics.h"
#include "sdk/attribution.h"

/// The three services that take events. Their stand-ins send them to the log.
namespace sdk {

/// Its remote configuration arrives soon after the start, or whenever the device is first online.
class OfflineAnalytics : public Analytics {
public:
    void Initialize() override;
    void DesignEvent(std::string_view name, std::optional<float> value) override;
    void DesignEventWithFields(std::string_view name, const Parameters& customFields) override;
    void ProgressionEvent(ProgressionStatus status, std::string_view progression, int score) override;
    bool IsRemoteConfigReady() const override { return isRemoteConfigReady; }
    std::string RemoteValue(std::string_view key, std::string_view fallback) const override;

private:
    engine::Routine FetchRemoteConfig();

    bool isRemoteConfigReady = false;
};

class OfflineAppAnalytics : public AppAnalytics {
public:
    void CheckAndFixDependencies(engine::Delegate<void(DependencyStatus)> answer) override;
    void SetCollectionEnabled(bool enabled) override;
    void LogEvent(std::string_view name, const Parameters& parameters) override;
};

class OfflineAttribution : public Attribution {
public:
    void Initialize(std::string_view developerKey, std::string_view appId) override;
    void Start() override;
    void SetDebug(bool isDebug) override;
    void SendEvent(std::string_view name, const Parameters& values) override;
};

}  // namespace sdk
