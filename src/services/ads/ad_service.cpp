/*
 * Keeps an interstitial and a rewarded ad loaded and decides when either may be shown. PreloadAds
 * sets the unit ids, subscribes the lasting handlers once and loads both formats; the handlers
 * then reload after an ad closes or fails. A poll loop loads again when the network returns.
 * ShowRewardedAd adds three more handlers for the length of one ad, and _isAdBeingProcessed, set
 * there and cleared in UnsubscribeEvents, blocks a second ad meanwhile. A display of either format
 * resets the clock that spaces the interstitials.
 */
#include "services/ads/ad_service.h"

#include "engine/core/log.h"
#include "engine/scene/app.h"
#include "engine/scene/time.h"
#include "sdk/analytics.h"
#include "services/game_seams.h"
#include "services/startup/installers.h"
#include "services/startup/routine_runner.h"
#include "services/startup/vinteral_root.h"
#include "toolkit/services_storage.h"

namespace Vinteral {

using namespace engine;

namespace {

constexpr float kFirstPollDelay = 2;
constexpr float kPollInterval = 1;
constexpr int kMostDoublings = 6;

struct LastReward {
    std::string id;
};

sdk::AdFormat& Interstitial() {
    return sdk::AdMediation::Instance().Interstitial();
}

sdk::AdFormat& Rewarded() {
    return sdk::AdMediation::Instance().Rewarded();
}

/// Counts one more failed load, and gives the seconds until the next try.
float BackOff(int& failures) {
    // Failures 1, 2 and 3 give 2, 4 and 8 seconds, and from the sixth on it stays at 64. A
    // successful load sets the count back to 0.
    return static_cast<float>(1 << std::min(++failures, kMostDoublings));
}

Routine After(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

/// A callback that throws must neither be called again by the next handler nor keep the unit from reloading.
void CallOnce(Action& callback) {
    // The member is emptied before the callback runs. The busy flag is still set at that point, so
    // a ShowRewardedAd made from inside the callback is refused.
    Guard(nullptr, std::exchange(callback, nullptr));
}

void ReportInterstitial(std::string_view what) {
    sdk::Analytics::Instance().DesignEvent(
        fmt::format("Ad:Interstitial_{}:{}", what, AdService::kInterstitialPlacement));
}

void ReportRewarded(std::string_view what) {
    // Ads load during the intro, when there is no player yet.
    const auto player = Oxa::ServicesStorage::GetService<IPlayerLevelSource>();
    // Stored levels count from 0 and reported ones from 1, so a stored 4 is sent as 5, and 0 means
    // that there is no player. Widening first keeps the addition from overflowing an int.
    const int64_t level = player ? int64_t{player->StoredLevel()} + 1 : 0;
    sdk::Analytics::Instance().DesignEvent(fmt::format("Ad:Rewarded_{}:{}:{}", what, AdService::LastRewardId(), level));
}

}  // namespace

bool AdService::IsInternetAvailable() {
    return App::IsOnline();
}

const std::string& AdService::LastRewardId() {
    return Static<LastReward>().id;
}

void AdService::OnCreate() {
    if (!ClaimInstance()) return Log::Warning("AdService instance already exists. Destroying the duplicate.");
    _routineRunner = ProjectContainer().Resolve<RoutineRunner>();
}

void AdService::Start() {
    _lastInternetStatus = IsInternetAvailable();
    _interstitialAdUnitId = defaultInterstitialAdUnitId;
    _rewardedAdUnitId = defaultRewardedAdUnitId;
    StartRoutine(PollReachability());
}

void AdService::Update() {
    _elapsedSinceLastAnyAd += Time::Delta();
}

Routine AdService::PollReachability() {
    co_await Seconds(kFirstPollDelay);
    // Taken anew, so the first comparison, about three seconds after the start, sees only changes
    // since this point.
    _lastInternetStatus = IsInternetAvailable();
    for (;;) {
        co_await Seconds(kPollInterval);
        // Guarded, so that a check that throws does not end the loop.
        Guard(this, [this] { CheckReachability(); });
    }
}

void AdService::CheckReachability() {
    const bool isOnline = IsInternetAvailable();
    const bool hasChanged = std::exchange(_lastInternetStatus, isOnline) != isOnline;
    const Handle<VinteralRoot> root = VinteralRoot::Instance();
    // Not only at a change: the network may have come back before the first poll.
    if (isOnline && root && root->PendingPreload()) {
        PreloadAds(_interstitialAdUnitId, _rewardedAdUnitId);
        // Cleared after PreloadAds, so that a throw there leaves the request for the next poll.
        root->SetPendingPreload(false);
    } else if (isOnline && hasChanged) {
        LoadInterstitial();
        LoadRewardedAd();
    }
    // This also covers going offline, when nothing is loaded but the readiness may have changed.
    if (hasChanged) UpdateRewardedAdReadyState();
}

void AdService::PreloadAds(const std::string& interstitialAdUnitId, const std::string& rewardedAdUnitId) {
    _interstitialAdUnitId = interstitialAdUnitId;
    _rewardedAdUnitId = rewardedAdUnitId;
    // A second call must not add the handlers again, or each event would be reported and answered
    // twice. They are added before loading, so that the first result is heard.
    if (!std::exchange(isSubscribed, true)) {
        SubscribeInterstitial();
        SubscribeRewarded();
    }
    LoadInterstitial();
    LoadRewardedAd();
}

void AdService::LoadInterstitial() {
    Interstitial().Load(_interstitialAdUnitId);
}

void AdService::LoadRewardedAd() {
    Rewarded().Load(_rewardedAdUnitId);
}

void AdService::LoadInterstitial(float delay) {
    // The unit id is read when the delay ends, so a retry uses the id that is set by then.
    _routineRunner->RunRoutine(After(delay, {this, [this] { LoadInterstitial(); }}));
}

void AdService::LoadRewardedAd(float delay) {
    _routineRunner->RunRoutine(After(delay, {this, [this] { LoadRewardedAd(); }}));
}

bool AdService::CanShowInterstitial() const {
    // With the interval at 60, a display of either format less than 60 seconds of game time ago
    // blocks this. The clock starts at 0, so the first interstitial waits as well.
    return _elapsedSinceLastAnyAd >= _anyAdMinInterval && !_isAdBeingProcessed;
}

bool AdService::IsInterstitialReady() const {
    return CanShowInterstitial() && Interstitial().IsReady(_interstitialAdUnitId);
}

void AdService::ShowInterstitialAd() {
    if (!IsInterstitialReady()) return Log::Info("Interstitial ad not ready.");
    Interstitial().Show(_interstitialAdUnitId);
    Log::Info("Showing interstitial ad.");
    // Reset at the request and not only at the display, so that a second call in between is held
    // back.
    _elapsedSinceLastAnyAd = 0;
}

void AdService::SubscribeInterstitial() {
    sdk::AdFormat& ads = Interstitial();
    ads.loaded.Add(this, [this](const auto&) { _retryAttemptInterstitial = 0; });
    ads.loadFailed.Add(this, [this](const auto&...) { LoadInterstitial(BackOff(_retryAttemptInterstitial)); });
    ads.displayed.Add(this, [this](const auto&) {
        ReportInterstitial("Show");
        _elapsedSinceLastAnyAd = 0;
    });
    ads.displayFailed.Add(this, [this](const auto&...) {
        ReportInterstitial("LoadingFail");
        LoadInterstitial();
    });
    ads.hidden.Add(this, [this](const auto&) {
        ReportInterstitial("Closed");
        LoadInterstitial();
    });
}

bool AdService::CanShowRewardedAd() const {
    return Rewarded().IsReady(_rewardedAdUnitId) && !_isAdBeingProcessed;
}

bool AdService::ShowRewardedAd(Action onComplete, Action onFailed, std::string_view rewardID) {
    sdk::AdFormat& ads = Rewarded();
    // Unlike the refusal below, this one does not call onFailed. It leaves the callbacks of the ad
    // in flight as they are.
    if (_isAdBeingProcessed) {
        Log::Info("Already processing an ad.");
        return false;
    }
    if (!ads.IsReady(_rewardedAdUnitId)) {
        Log::Info("Rewarded ad not ready.");
        onFailed();
        return false;
    }

    // All of this is in place before Show, so that handlers raised from within it find the flag,
    // the callbacks and the reward id.
    _isAdBeingProcessed = true;
    _currentOnComplete = std::move(onComplete);
    _currentOnFailed = std::move(onFailed);
    Static<LastReward>().id = rewardID;
    ads.rewardReceived.Add(this, &AdService::OnShowRewarded);
    ads.displayFailed.Add(this, &AdService::OnShowFailed);
    ads.hidden.Add(this, &AdService::OnShowHidden);
    ads.Show(_rewardedAdUnitId);
    return true;
}

void AdService::SubscribeRewarded() {
    sdk::AdFormat& ads = Rewarded();
    ads.loaded.Add(this, [this](const auto&) {
        _retryAttemptRewarded = 0;
        UpdateRewardedAdReadyState();
    });
    ads.loadFailed.Add(this, [this](const auto&...) { OnRewardedLoadFailed(); });
    ads.displayed.Add(this, [this](const auto&) {
        ReportRewarded("Show");
        _elapsedSinceLastAnyAd = 0;
    });
    ads.displayFailed.Add(this, [this](const auto&...) { OnRewardedDisplayFailed(); });
    ads.hidden.Add(this, [this](const auto&) {
        ReportRewarded("Closed");
        LoadRewardedAd();
        UpdateRewardedAdReadyState();
    });
    ads.rewardReceived.Add(this, [this](const auto&) { OnRewardReceived(); });
}

void AdService::OnRewardedLoadFailed() {
    ReportRewarded("LoadingFail");
    LoadRewardedAd(BackOff(_retryAttemptRewarded));
    UpdateRewardedAdReadyState();
}

void AdService::OnRewardedDisplayFailed() {
    CallOnce(_currentOnFailed);
    // Clears the busy flag before the readiness update, which passes CanShowRewardedAd on to its
    // listeners.
    UnsubscribeEvents();
    LoadRewardedAd();
    UpdateRewardedAdReadyState();
}

void AdService::OnRewardReceived() {
    ReportRewarded("Received");
    CallOnce(_currentOnComplete);
    UnsubscribeEvents();
}

void AdService::UpdateRewardedAdReadyState() {
    const bool isReady = Rewarded().IsReady(_rewardedAdUnitId);
    // The new state is stored before the events are raised, so a listener that leads back here
    // finds no change and does not set them off again.
    if (std::exchange(_isRewardedAdReady, isReady) == isReady) return;
    OnRewardedAdReadyChanged.RaiseGuarded(isReady);
    OnCanShowRewardedAdChanged.RaiseGuarded(CanShowRewardedAd());
}

void AdService::OnShowRewarded(const std::string& unit) {
    if (unit == _rewardedAdUnitId) {
        CallOnce(_currentOnComplete);
        Log::Info("Rewarded ad completed successfully.");
        _elapsedSinceLastAnyAd = 0;
    }
    UnsubscribeEvents();
}

void AdService::OnShowFailed(const std::string& /*unit*/, const sdk::AdError& error) {
    CallOnce(_currentOnFailed);
    Log::Error("Failed to show rewarded ad: {}", error.message);
    UnsubscribeEvents();
}

void AdService::OnShowHidden(const std::string& /*unit*/) {
    // If no reward came first, the player closed the ad early, and the callbacks are dropped here
    // uncalled.
    UnsubscribeEvents();
}

void AdService::UnsubscribeEvents() {
    // Both the lasting handlers and those of the single ad come here, so this may run twice for
    // one ad.
    _isAdBeingProcessed = false;
    _currentOnComplete = nullptr;
    _currentOnFailed = nullptr;
    sdk::AdFormat& ads = Rewarded();
    ads.rewardReceived.Remove(this, &AdService::OnShowRewarded);
    ads.displayFailed.Remove(this, &AdService::OnShowFailed);
    ads.hidden.Remove(this, &AdService::OnShowHidden);
}

}  // namespace Vinteral
