/*
 * Checks how play time is measured, kept and reported: session durations, level time, progression
 * events and the timers of GameTimeService. Durations are stored when a run goes on and sent by
 * the next one, so some tests start with stored values or run two applications on one data folder.
 * Some clocks follow game time and others ignore its scale, which the tests tell apart by setting
 * the scale to 0.
 */
#include "engine/scene/app.h"
#include "engine/storage/prefs.h"
#include "model/attack/player_tentacle.h"
#include "sdk/offline/offline_analytics.h"
#include "services/services_app.h"
#include "services/session/game_session_tracking.h"
#include "services/session/game_time_service.h"
#include "services/session/progression_tracker.h"
#include "services/startup/installers.h"

namespace {

using namespace engine;
using namespace Vinteral;
using test::ServicesApp;
using testing::ElementsAre;
using testing::EndsWith;

TEST(SessionTracking, TheNextStartReportsThePreviousRunHoweverLongAnalyticsTakes) {
    // Answers the dependency check only when the pause state changes, so the test decides when
    // analytics may start.
    struct Slow : sdk::OfflineAppAnalytics, Tracked {
        void CheckAndFixDependencies(Delegate<void(sdk::DependencyStatus)> answer) override {
            App::PauseChanged().Add(this, [answer](bool) { answer(sdk::DependencyStatus::Available); });
        }
    };
    // The folder outlives both applications, and the inner block ends the first run before the
    // second begins.
    test::TemporaryFolder data;
    {
        ServicesApp first({.dataFolder = data.Path()});
        first.Boot();
        first.RunSeconds(12.5F);
    }
    ServicesApp app({.dataFolder = data.Path()});
    // Must come before Boot, during which the services ask for the check.
    sdk::AppAnalytics::Replace(std::make_unique<Slow>());
    app.Boot();
    EXPECT_NEAR(GameSessionTracking::TotalLevelTime(), 12.4F, 0.2F);
    app.RunSeconds(3);
    App::SetPaused(true);
    app.RunFrames(3);
    // The first run lasted 12.75 seconds and is reported in whole seconds. The three seconds of
    // the present run are not mixed in, though they passed before the report was sent.
    EXPECT_THAT(app.Lines("Tracking:"), ElementsAre(EndsWith("Tracking:continuous_session_duration value=12"),
                                                    EndsWith("Tracking:total_session_duration value=12")));
}

// 1.5 is sent as 1 and its key deleted; 0.9 is too short, so it is not sent and its key stays.
TEST(SessionTracking, AStoredDurationIsSentAndDeletedOnlyAboveOneSecond) {
    ServicesApp app;
    Prefs::SetFloat("_continuousSessionDurationValue", 1.5F);
    Prefs::SetFloat("_totalSessionDurationValue", 0.9F);
    app.Boot();
    EXPECT_THAT(app.Lines("Tracking:"), ElementsAre(EndsWith("continuous_session_duration value=1")));
    EXPECT_FALSE(Prefs::HasKey("_continuousSessionDurationValue"));
    EXPECT_TRUE(Prefs::HasKey("_totalSessionDurationValue"));
}

TEST(SessionTracking, TheLevelTimeCountsGameTimeAndResetsAtOnce) {
    ServicesApp app;
    app.Boot();
    app.RunSeconds(2);
    Time::SetScale(0);
    app.RunSeconds(2);
    // 0.25 seconds from Boot and 2 more; the two at scale 0 add nothing.
    EXPECT_NEAR(GameSessionTracking::TotalLevelTime(), 2.25F, 0.05F);
    // Given a value first, so that the reset can be seen to reach the tentacles' shared timers as
    // well.
    Tarvenhold::PlayerTentacle::SharedTimers().OtherStatesTime = 3;
    GameSessionTracking::ResetTotalLevelTime();
    EXPECT_EQ(Tarvenhold::PlayerTentacle::SharedTimers().OtherStatesTime, 0);
    EXPECT_EQ(GameSessionTracking::TotalLevelTime(), 0);
    // The fallback of -1 tells a stored 0 from a missing key, so the reset must have been written
    // already.
    EXPECT_EQ(Prefs::GetFloat("TotalLevelTime", -1), 0);
}

// Only a level in progress can end, and only one can be in progress. Completing 2 is ignored
// because nothing has started, starting 4 because 3 is running, and completing 3 because it has
// already failed. The 100.5 seconds are reported as 100.
TEST(ProgressionTracker, ReportsOneLevelAtATime) {
    ServicesApp app;
    app.Boot();
    ProgressionTracker& tracker = *SceneContainer().Resolve<ProgressionTracker>();
    tracker.CompleteLevel(2);
    tracker.StartLevel(3);
    app.RunSeconds(100.5F);
    tracker.StartLevel(4);
    tracker.FailLevel(3);
    tracker.CompleteLevel(3);
    EXPECT_THAT(app.Lines("attribution event"),
                ElementsAre(EndsWith("level_start level_number=3"),
                            EndsWith("level_fail level_number=3 time_until_fail_seconds=100")));
}

class GameTime : public testing::Test {
protected:
    // Members are set up before this body and in declared order, so the timer service is bound to
    // a living application and is there before the services start.
    GameTime() { app.Boot(); }

    ServicesApp app;
    GameTimeService& time = ProjectContainer().Bind<GameTimeService>();
};

TEST_F(GameTime, AStopwatchAnswersUntilTheTickAfterItsStop) {
    // Starts at 10 and runs on unscaled time: 2.5 seconds make 12.5, read as 12. After the stop
    // the value can still be asked for until the next tick, then it is 0.
    const std::string id = time.ActivateTimer(10);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    Time::SetScale(0);
    app.RunSeconds(2.5F);
    EXPECT_EQ(time.StopTimer(id), 12);
    EXPECT_FALSE(time.IsActive(id));
    EXPECT_EQ(time.GetTimerValue(id), 12);
    app.RunFrames();
    EXPECT_EQ(time.GetTimerValue(id), 0);
}

TEST_F(GameTime, AnActionTimerFiresOnceBeforeItsEventAndAStoppedOneNever) {
    std::vector<std::string> calls;
    time.OnCompleteActionTimer.Add([&calls](const std::string&) { calls.emplace_back("event"); });
    // Stopped before any frame has run, so neither its action nor the event may follow, even with
    // a delay of 0.
    time.StopActionTimer(time.ActivateActionTimer(0, [&calls] { calls.emplace_back("stopped"); }));
    time.ActivateActionTimer(0, [&] {
        calls.emplace_back("first");
        // Starting a timer from inside another's action must work while the timers are being
        // handled.
        time.ActivateActionTimer(0.1F, [&calls] { calls.emplace_back("second"); });
    });
    app.RunSeconds(1);
    EXPECT_THAT(calls, ElementsAre("first", "event", "second", "event"));
}

TEST_F(GameTime, TimersResumeShortlyAfterFocusUnlessItIsLostAgain) {
    bool hasFired = false;
    // The short return of focus begins a resume, which the second loss must cancel. Otherwise the
    // timer below would fire during the second without focus.
    for (const bool focus : {false, true, false}) {
        App::SetFocus(focus);
        app.RunFrames(2);
    }
    time.ActivateActionTimer(0, [&hasFired] { hasFired = true; });
    app.RunSeconds(1);
    App::SetFocus(true);
    // Focus alone is not enough: the timer is still held after 0.08 seconds and has fired by 0.13.
    app.RunSeconds(0.08F);
    EXPECT_FALSE(hasFired);
    app.RunSeconds(0.05F);
    EXPECT_TRUE(hasFired);
}

}  // namespace
