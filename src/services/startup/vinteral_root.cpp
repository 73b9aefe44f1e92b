/*
 * Brings up the ad mediation and three analytics start-ups side by side when the root is created,
 * and passes the debug keys on each frame. The ad side answers through an event, which leads to a
 * preload, a pending flag or an error. Each analytics start-up runs inside JoinStartUps, which
 * counts down startUpsLeft; the last to end initializes the analytics service, or logs the first
 * error if one was thrown.
 */
#include "services/startup/vinteral_root.h"

#include "engine/core/log.h"
#include "sdk/ad_mediation.h"
#include "sdk/analytics.h"
#include "sdk/attribution.h"
#include "services/ads/ad_service.h"
#include "services/analytics/analytics_service.h"
#include "services/startup/debug_keys.h"
#include "services/startup/installers.h"

namespace Vinteral {

using namespace engine;

void VinteralRoot::OnCreate() {
    if (!ClaimInstance()) return;
    _analyticsService = ProjectContainer().Resolve<AnalyticsService>();

    // Subscribed before Initialize, so that a result raised inside that call is not missed.
    sdk::AdMediation::Instance().initialized.Add(this, &VinteralRoot::OnAdSdkInitialized);
    sdk::AdMediation::Instance().Initialize();

    Routine startUps[] = {InitializeDesignAnalytics(), InitializeAppAnalytics(), InitializeAttribution()};
    // Set before the first routine starts: one that ended at once would otherwise count from 0 to
    // -1 and pass for the last.
    startUpsLeft = std::size(startUps);
    for (Routine& startUp : startUps) StartRoutine(JoinStartUps(std::move(startUp)));
}

void VinteralRoot::Update() {
    HandleDebugKeys(_expValue, _softCurrencyValue);
}

void VinteralRoot::InitializeAdSdk() {
    sdk::AdMediation::Instance().initialized.Add(this, [this](bool) {
        Log::Info("Ad mediation SDK initialized.");
        PreloadAds();
    });
    sdk::AdMediation::Instance().Initialize();
}

void VinteralRoot::OnAdSdkInitialized(bool succeeded) {
    if (!succeeded) {
        Log::Error("Ad mediation SDK failed to initialize.");
    } else if (AdService::IsInternetAvailable()) {
        PreloadAds();
    } else {
        _pendingPreload = true;
    }
}

void VinteralRoot::PreloadAds() const {
    AdService::Instance()->PreloadAds(interstitialAdUnitId, rewardedAdUnitId);
}

Routine VinteralRoot::InitializeDesignAnalytics() {
    co_await NextFrame();
    sdk::Analytics::Instance().Initialize();
    Log::Info("Analytics SDK initialized.");
}

Routine VinteralRoot::InitializeAppAnalytics() {
    sdk::AppAnalytics& service = sdk::AppAnalytics::Instance();
    service.CheckAndFixDependencies({this, [this](sdk::DependencyStatus status) { dependencyStatus = status; }});
    while (!dependencyStatus) co_await NextFrame();
    if (dependencyStatus != sdk::DependencyStatus::Available) {
        Log::Error("Could not resolve the app-analytics dependencies: {}", EnumName(*dependencyStatus));
        // Ends without throwing, so the join counts this start-up as finished and records no
        // error.
        co_return;
    }

    service.SetCollectionEnabled(_enableAnalyticsCollection);
    Log::Warning("App-analytics collection is {}.", _enableAnalyticsCollection ? "enabled" : "disabled");
    if (_testCrashReporting) {
        Log::Warning("Throwing a test exception for crash reporting.");
        // JoinStartUps catches this and keeps its text, so the analytics service is not
        // initialized in such a run.
        throw std::runtime_error("Test exception for crash reporting.");
    }
}

Routine VinteralRoot::InitializeAttribution() {
    co_await NextFrame();
    sdk::Attribution& service = sdk::Attribution::Instance();
    service.Initialize(_attributionDevKey, _isIOSBuildExists ? _attributionAppId : "");
    service.Start();
    service.SetDebug(_attributionIsDebug);
    Log::Info("Attribution SDK initialized.");
}

/// Runs one start-up; the last of them to end decides for all.
Routine VinteralRoot::JoinStartUps(Routine startUp) {
    try {
        co_await std::move(startUp);
    } catch (const std::exception& error) {
        if (!firstStartUpError) firstStartUpError = error.what();
    }
    // With three start-ups the count goes 3, 2, 1, 0, and only the one that brings it to 0 goes
    // on.
    if (--startUpsLeft > 0) co_return;

    if (firstStartUpError) {
        Log::Error("Error during analytics initialization: {}", *firstStartUpError);
    } else {
        _analyticsService->Initialize();
        Log::Info("Analytics service initialized after all SDKs.");
    }
}

}  // namespace Vinteral
