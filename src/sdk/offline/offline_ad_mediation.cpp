/*
 * Imitates an ad service with a placeholder screen, logging its calls and raising its answers as
 * events. A unit passes from loadingUnits to readyUnits, and Show takes it out again, so each
 * showing needs a load of its own. Failures are raised by routines a frame later, and a shown ad
 * reports through the screen's callbacks.
 */
#include "sdk/offline/offline_ad_mediation.h"

#include "sdk/offline/placeholder_ads.h"
#include "sdk/offline/stand_in.h"

namespace sdk {

using namespace engine;

namespace {

constexpr std::string_view kService = "ads";

}  // namespace

void OfflineAdFormat::Load(const std::string& unit) {
    Report("load", unit);
    // The insert succeeds only for a unit not yet loading, so repeated calls before the answer
    // share one routine and one answer.
    if (loadingUnits.insert(unit)) RunInBackground(FinishLoad(unit));
}

// The unit is taken by value, because the caller's string may be gone when the routine goes on
// after its wait.
Routine OfflineAdFormat::FinishLoad(std::string unit) {
    co_await NextFrame();
    // Cleared before the events are raised, so that a handler can call Load again for the same
    // unit.
    loadingUnits.erase(unit);
    if (PlaceholderAds::Instance().CanLoad()) {
        readyUnits.insert(unit);
        Notify(loaded, "loaded", unit);
    } else {
        // A failed reload also takes away the readiness left by an earlier load.
        readyUnits.erase(unit);
        Report("load-failed", unit);
        loadFailed.RaiseGuarded(unit, AdError{"No ad is available."});
    }
}

void OfflineAdFormat::Show(const std::string& unit) {
    Report("show", unit);
    PlaceholderAds& screen = PlaceholderAds::Instance();
    // The erase both tests and uses up the ad, so it is spent even if the screen then cannot show
    // it.
    if (!readyUnits.erase(unit)) {
        RunInBackground(FailShow(unit, {"The ad has not been loaded."}));
    } else if (!screen.CanShow()) {
        RunInBackground(FailShow(unit, {"The ad could not be displayed."}));
    } else {
        screen.Show({this, [this, unit] { Notify(displayed, "displayed", unit); }},
                    {this, [this, unit](bool wasWatched) { OnClosed(unit, wasWatched); }});
    }
}

Routine OfflineAdFormat::FailShow(std::string unit, AdError error) {
    co_await NextFrame();
    Report("display-failed", unit);
    displayFailed.RaiseGuarded(unit, error);
}

void OfflineAdFormat::OnClosed(const std::string& unit, bool wasWatched) {
    // The reward comes before the hidden event. An interstitial, or a rewarded ad closed early,
    // raises hidden alone.
    if (isRewarded && wasWatched) Notify(rewardReceived, "reward", unit);
    Notify(hidden, "hidden", unit);
}

void OfflineAdFormat::Notify(const Event<const std::string&>& event, std::string_view what,
                             const std::string& unit) const {
    Report(what, unit);
    event.RaiseGuarded(unit);
}

void OfflineAdFormat::Report(std::string_view what, const std::string& unit) const {
    LogCall(kService, what, isRewarded ? "rewarded" : "interstitial", {{"unit", unit}});
}

void OfflineAdMediation::Initialize() {
    LogCall(kService, "initialize");
    RunInBackground(FinishInitializing());
}

Routine OfflineAdMediation::FinishInitializing() {
    co_await NextFrame();
    LogCall(kService, "initialized");
    initialized.RaiseGuarded(true);
}

}  // namespace sdk
