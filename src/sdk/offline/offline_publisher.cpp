/*
 * Stands in for the publisher's services. The constructor fills the configuration once from the
 * remote file, and a value that is absent there keeps its default. The game's events only write a
 * log line. ShowRewarded alone can answer its caller, on a later frame, either through the shared
 * placeholder screen or through Refuse.
 */
#include "sdk/offline/offline_publisher.h"

#include "engine/core/log.h"
#include "engine/storage/parse.h"
#include "sdk/offline/placeholder_ads.h"
#include "sdk/offline/stand_in.h"

namespace sdk {

using namespace engine;

namespace {

constexpr std::string_view kService = "publisher";

/// The classic edition's offers have no other way to complete. The pivot edition's are paid through the ad
/// service, so an answer from here would pay them twice.
bool IsAnswered(std::string_view placement) {
    return placement == "REWARD_GAME_SCREEN_REWARD" || placement == "REWARD_GAME_TEMP_STAT_BOOST";
}

// Waits a frame first, so that the caller's own ShowRewarded has returned before the refusal
// arrives.
Routine Refuse(Delegate<void(bool)> result) {
    co_await NextFrame();
    result(false);
}

// Leaves the value as it was when the key is absent, silently, or when its text does not parse,
// with a warning.
template <class Number>
void ReadRemoteNumber(std::string_view key, Number& value) {
    const std::optional<std::string> text = RemoteFileValue(key);
    if (!text) return;
    if (const std::optional<Number> number = ParseText<Number>(*text)) {
        value = *number;
    } else {
        Log::Warning("[sdk] The remote value {} is not a fitting number, so its default applies.", key);
    }
}

}  // namespace

OfflinePublisher::OfflinePublisher() {
    config.levelsIndex = RemoteFileValue("levels_index").value_or(config.levelsIndex);
    ReadRemoteNumber("player_skin_index", config.playerSkinIndex);
    ReadRemoteNumber("audio_volume", config.audioVolume);
}

void OfflinePublisher::AppLoaded() {
    LogCall(kService, "app-loaded");
}

void OfflinePublisher::LevelStarted(int level) {
    LogCall(kService, "level-started", std::to_string(level));
}

void OfflinePublisher::LevelCompleted(int level, int score) {
    LogCall(kService, "level-completed", std::to_string(level), {{"score", std::to_string(score)}});
}

void OfflinePublisher::LevelFailed(int level, int score) {
    LogCall(kService, "level-failed", std::to_string(level), {{"score", std::to_string(score)}});
}

void OfflinePublisher::ShowInterstitial(std::string_view placement) {
    LogCall(kService, "interstitial", placement);
}

void OfflinePublisher::ShowRewarded(std::string_view placement, Delegate<void(bool)> result) {
    LogCall(kService, "rewarded", placement);
    // For any other placement the result is dropped here without being called.
    if (!IsAnswered(placement)) return;
    PlaceholderAds& screen = PlaceholderAds::Instance();
    // Being offline, a FailLoad or FailShow behaviour, or a card that is already up leads to a
    // refusal, so the caller hears false instead of waiting.
    if (screen.CanLoad() && screen.CanShow()) {
        screen.Show(nullptr, std::move(result));
    } else {
        RunInBackground(Refuse(std::move(result)));
    }
}

}  // namespace sdk
