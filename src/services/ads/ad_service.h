#pragma once

#include "sdk/ad_mediation.h"
#include "services/one_per_run.h"

namespace Vinteral {

class RoutineRunner;

/// The game's one gate to the ad mediation: keeps an ad of each format loaded, spaces the interstitials, and runs one
/// rewarded ad at a time.
class AdService final : public OnePerRun<AdService> {
public:
    static constexpr std::string_view kInterstitialPlacement = "On_Stage_Complete_Interstitial";

    static bool IsInternetAvailable();
    /// The placement of the last rewarded ad shown; empty before the first.
    static const std::string& LastRewardId();

    /// Whether the spacing allows one; IsInterstitialReady also asks whether there is one.
    bool CanShowInterstitial() const;
    bool IsInterstitialReady() const;
    void ShowInterstitialAd();
    const std::string& InterstitialAdUnitId() const { return _interstitialAdUnitId; }

    bool CanShowRewardedAd() const;
    /// False when no ad starts. Calls at most one of the two, at most once; neither when the player closes the ad
    /// early, or when another is in flight.
    bool ShowRewardedAd(engine::Action onComplete, engine::Action onFailed, std::string_view rewardID);

    void PreloadAds(const std::string& interstitialAdUnitId, const std::string& rewardedAdUnitId);
    void LoadInterstitial();
    void LoadRewardedAd();
    /// These two wait that many seconds of game time first.
    void LoadInterstitial(float delay);
    void LoadRewardedAd(float delay);

    /// Both are raised only when the rewarded unit's own readiness changes.
    engine::Event<bool> OnRewardedAdReadyChanged;
    engine::Event<bool> OnCanShowRewardedAdChanged;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    engine::Routine PollReachability();
    void CheckReachability();

    void SubscribeInterstitial();
    void SubscribeRewarded();
    void OnRewardedLoadFailed();
    void OnRewardedDisplayFailed();
    void OnRewardReceived();
    void UpdateRewardedAdReadyState();

    // Subscribed for the length of one rewarded ad.
    void OnShowRewarded(const std::string& unit);
    void OnShowFailed(const std::string& unit, const sdk::AdError& error);
    void OnShowHidden(const std::string& unit);
    void UnsubscribeEvents();

    std::string defaultInterstitialAdUnitId;
    std::string defaultRewardedAdUnitId;
    float _anyAdMinInterval = 60;
    ENGINE_FIELDS(AdService, defaultInterstitialAdUnitId, defaultRewardedAdUnitId, _anyAdMinInterval)

    engine::Handle<RoutineRunner> _routineRunner;
    std::string _interstitialAdUnitId;
    std::string _rewardedAdUnitId;
    float _elapsedSinceLastAnyAd = 0;
    bool _isAdBeingProcessed = false;
    bool _isRewardedAdReady = false;
    bool _lastInternetStatus = false;
    bool isSubscribed = false;
    engine::Action _currentOnComplete;
    engine::Action _currentOnFailed;
    int _retryAttemptInterstitial = 0;
    int _retryAttemptRewarded = 0;
};

}  // namespace Vinteral
