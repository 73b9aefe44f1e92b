#pragma once

#include <optional>

#include "sdk/app_analytics.h"
#include "services/one_per_run.h"

namespace Vinteral {

class AnalyticsService;

/// Starts the outside services, which nothing in the game waits for, and carries the debug keys.
class VinteralRoot final : public OnePerRun<VinteralRoot> {
public:
    /// The ad mediation came up while the device was offline; the ad service's poll preloads and clears this.
    bool PendingPreload() const { return _pendingPreload; }
    void SetPendingPreload(bool pending) { _pendingPreload = pending; }

    /// Another way to start the ad mediation, which preloads whether the device is online or not.
    void InitializeAdSdk();

private:
    void OnCreate() override;
    void Update() override;

    void OnAdSdkInitialized(bool succeeded);
    void PreloadAds() const;

    engine::Routine InitializeDesignAnalytics();
    engine::Routine InitializeAppAnalytics();
    engine::Routine InitializeAttribution();
    engine::Routine JoinStartUps(engine::Routine startUp);

    std::string _attributionDevKey;
    std::string _attributionAppId;
    bool _isIOSBuildExists = false;
    bool _attributionIsDebug = false;
    bool _enableAnalyticsCollection = true;
    bool _testCrashReporting = false;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    float _softCurrencyValue = 500;
    float _expValue = 50;
    ENGINE_FIELDS(VinteralRoot, _attributionDevKey, _attributionAppId, _isIOSBuildExists, _attributionIsDebug,
                  _enableAnalyticsCollection, _testCrashReporting, interstitialAdUnitId, rewardedAdUnitId,
                  _softCurrencyValue, _expValue)

    engine::Handle<AnalyticsService> _analyticsService;
    bool _pendingPreload = false;
    int startUpsLeft = 0;
    std::optional<std::string> firstStartUpError;
    std::optional<sdk::DependencyStatus> dependencyStatus;
};

}  // namespace Vinteral
