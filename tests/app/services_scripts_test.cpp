/*
 * Runs playtest scripts against a scene with one services object and judges the outcome by the
 * log. The fixture starts listening before the scene loads and stamps each line with the unscaled
 * time, so a test can check which lines came, in what order and how far apart.
 */
#include <numeric>

#include "app/types.h"
#include "playtest/script.h"
#include "services/ads/ad_service.h"
#include "support/test_app.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FloatNear;
using testing::Pointwise;

/// Plays scripts on a scene that holds only the game's services.
class ServicesScript : public testing::Test {
protected:
    ServicesScript() {
        Log::Written().Add([this](LogLevel, std::string_view text) { lines.emplace_back(Time::UnscaledNow(), text); });
        Scenes::Load("OnlyServices");
    }

    void Play(std::string_view script) {
        playtest::Session session(app.GetApplication());
        playtest::Script(script).Run(session);
    }

    template <class Column>
    std::vector<Column> Select(std::string_view text) const {
        std::vector<Column> found;
        for (const auto& line : lines) {
            if (line.second.find(text) != std::string::npos) found.push_back(std::get<Column>(line));
        }
        return found;
    }

    std::vector<float> TimesOf(std::string_view text) const { return Select<float>(text); }
    std::vector<std::string> Lines(std::string_view text) const { return Select<std::string>(text); }

    // Declared before app, so it is destroyed after it: the listener can still append while app is
    // being torn down.
    std::vector<std::pair<float, std::string>> lines;
    test::TestApp app{{.types = {app::RegisterGameTypes},
                       .files = {{"OnlyServices.yaml", "{scene: OnlyServices, objects: [{base: /services/Services}]}"}},
                       .contentFolder = test::ContentFolder()}};
};

TEST_F(ServicesScript, ANormalStartLogsNoError) {
    Play(
        "await Analytics service initialized after all SDKs.\n"
        "await ads loaded rewarded\n"
        "await [Remote Configs] Loaded successfully!\n"
        "wait 30");
    EXPECT_EQ(app.Logged("[error]"), 0);
    EXPECT_EQ(app.Logged("Attempt #"), 1);
}

TEST_F(ServicesScript, OfflineTheRemoteAttemptsComeAtGrowingIntervals) {
    Play(
        "network off\n"
        "await Max retry attempts reached\n"
        "wait 30");
    // The gaps are 3, 5 and 9 s. Pointwise also compares the lengths, so a fifth wait within the
    // last 30 s would fail here.
    EXPECT_THAT(TimesOf("Waiting for Remote Configs"), Pointwise(FloatNear(0.1F), {0.0F, 3.0F, 8.0F, 17.0F}));
}

TEST_F(ServicesScript, AdLoadsBackOffAndRecover) {
    Play(
        "ads fail-load\n"
        "wait 150\n"
        "ads ok\n"
        "await ads loaded rewarded\n"
        "ads fail-load\n"
        "network off\n"
        "wait 2\n"
        "network on\n"
        "wait 4");
    for (const char* load : {"ads load interstitial", "ads load rewarded"}) {
        std::vector<float> gaps = TimesOf(load);
        // The first element stays a plain time, not a gap, so the check below starts at index 1.
        std::adjacent_difference(gaps.begin(), gaps.end(), gaps.begin());
        // Eight loads make the first series: its seven gaps sum to 190 s, so the last one falls
        // after the 150 s of failures and succeeds. Two more follow in the rest of the script.
        ASSERT_EQ(gaps.size(), 10u);
        EXPECT_THAT(std::span(gaps).subspan(1, 7),
                    Pointwise(FloatNear(0.05F), {2.F, 4.F, 8.F, 16.F, 32.F, 64.F, 64.F}));
        EXPECT_NEAR(gaps.back(), 2, 0.05F) << "a success starts the series anew";
    }
}

TEST_F(ServicesScript, FocusChangesSendTheSessionDurations) {
    Play(
        "wait 42.7\n focus off\n wait 299\n focus on\n"
        "wait 10\n focus off\n wait 301\n focus on\n"
        "wait 1");
    // Seconds are cut, not rounded: 42.7 gives 42. Being away for 299 s leaves the continuous
    // session open while 301 s ends it, and time away is not counted, since 42.7 + 10 gives 52.
    EXPECT_THAT(Lines("analytics design"), ElementsAre(EndsWith("Tracking:focus_session_duration value=42"),
                                                       EndsWith("Tracking:focus_session_duration value=10"),
                                                       EndsWith("Tracking:continuous_session_duration value=52")));
}

TEST_F(ServicesScript, QueuedEventsReachEachProviderOnceInOrder) {
    // Nothing is awaited before the first focus change, so both events come ahead of
    // initialization and get queued.
    Play("focus off\n focus on\n focus off\n wait 1");
    EXPECT_EQ(app.Logged("queued, awaiting initialization."), 2);
    const std::string toApp = "[sdk] app-analytics event focus_session_duration value=0";
    const std::string toAttribution = "[sdk] attribution event focus_session_duration value=0";
    EXPECT_THAT(Lines(" event "), ElementsAre(toApp, toAttribution, toApp, toAttribution));
}

TEST_F(ServicesScript, SkippingTheAdCardClosesItWithoutAReward) {
    // The ad has to be loaded before the direct call; the second Play then acts on the same
    // running app.
    Play("await ads loaded rewarded");
    Vinteral::AdService::Instance()->ShowRewardedAd(nullptr, nullptr, "game-box-reward");
    Play("wait 1\n tap SkipAd\n wait 0.2");
    EXPECT_EQ(Scenes::FindNode("AdCard"), nullptr);
    EXPECT_THAT(Lines("Ad:"), ElementsAre(EndsWith("Show:game-box-reward:0"), EndsWith("Closed:game-box-reward:0")));
}

}  // namespace
