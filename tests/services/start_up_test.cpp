#include "engine/input/input.h"
#include "engine/scene/app.h"
#include "engine/ui/text.h"
#include "model/economy/currencies.h"
#include "sdk/offline/offline_analytics.h"
#include "services/ads/ad_service.h"
#include "services/analytics/analytics_service.h"
#include "services/game_seams.h"
#include "services/services_app.h"
#include "services/session/progression_tracker.h"
#include "services/startup/installers.h"
#include "services/startup/vinteral_root.h"
#include "toolkit/services_storage.h"

namespace {

using namespace engine;
using namespace Vinteral;
using test::ServicesApp;
using testing::ElementsAre;
using testing::EndsWith;

AnalyticsService& Analytics() {
    return *ProjectContainer().Resolve<AnalyticsService>();
}

TEST(StartUp, ServicesOutliveTheirSceneAndASecondCopyGoesUnheard) {
    ServicesApp app;
    app.Boot();
    // Handles, unlike plain pointers, can be tested after their object is gone. The tracker
    // belongs to the scene and is replaced on the change to "Play"; the ad service is the same
    // object throughout.
    const Handle<AdService> ads = AdService::Instance();
    const Handle<ProgressionTracker> firstTracker = SceneContainer().Resolve<ProgressionTracker>();
    app.LoadScene("Play");
    EXPECT_FALSE(firstTracker);
    EXPECT_TRUE(SceneContainer().Resolve<ProgressionTracker>());
    EXPECT_EQ(app.Logged("offline-developer-key"), 0);

    // Empties the log, so that the check below sees only the second Boot. The "Boot" scene brings
    // another copy of the services, which must leave without a line and without replacing the
    // first.
    app.TakeLog();
    app.Boot();
    EXPECT_THAT(app.Log(), testing::IsEmpty());
    EXPECT_EQ(AdService::Instance(), ads);
    EXPECT_EQ(Scenes::FindAll<VinteralRoot>().size(), 1u);
}

TEST(StartUp, AThrowingStartUpLeavesAnalyticsQueueing) {
    // The setting makes start-up throw "Test exception". Attribution is still initialized, but
    // analytics is not, so the event stays in the queue and no provider logs it.
    ServicesApp app({.changes = "[VinteralRoot: {_testCrashReporting: true}]"});
    app.Boot();
    Analytics().SendEvent("late");
    EXPECT_EQ(app.Logged("[error] Error during analytics initialization: Test exception"), 1);
    EXPECT_EQ(app.Logged("Attribution SDK initialized."), 1);
    EXPECT_THAT(app.Lines("late"), ElementsAre("[info] Event 'late' queued, awaiting initialization."));
}

TEST(StartUp, AnalyticsWaitsForTheDependencyCheckAndStartsEvenWhenItFails) {
    // Keeps the callback instead of answering, which holds analytics back until the test calls it.
    struct Slow : sdk::OfflineAppAnalytics {
        void CheckAndFixDependencies(Delegate<void(sdk::DependencyStatus)> callback) override { answer = callback; }
        Delegate<void(sdk::DependencyStatus)> answer;
    };
    ServicesApp app;
    sdk::AppAnalytics::Replace(std::make_unique<Slow>());
    app.Boot();
    EXPECT_FALSE(Analytics().IsInitialized());

    // The cast is sound because a Slow was installed above. Any answer ends the wait: a bad status
    // is logged as an error, and analytics starts all the same.
    static_cast<Slow&>(sdk::AppAnalytics::Instance()).answer(sdk::DependencyStatus::OutOfDate);
    app.RunFrames();
    EXPECT_THAT(app.Lines("[error]"), ElementsAre(EndsWith("OutOfDate")));
    EXPECT_TRUE(Analytics().IsInitialized());
}

TEST(StartUp, TheVersionShowsOnlyWithTheDebugConsole) {
    for (const bool debugConsole : {false, true}) {
        ServicesApp app({.debugConsole = debugConsole});
        app.Boot();
        EXPECT_EQ(app.Find("Version").IsActive(), debugConsole);
        // Without the console the text is left empty too, not merely hidden.
        EXPECT_EQ(app.Get<ui::Text>("Version").GetText(), debugConsole ? fmt::format("v{}", App::Version()) : "");
    }
}

TEST(AnalyticsService, AThrowingProviderStopsNeitherTheOthersNorTheQueue) {
    // Throws for each event, so every event must log one error and still reach the providers after
    // it.
    struct Broken : AnalyticsProvider {
        void NewEvent(const std::string&, const std::optional<EventParameters>&) override {
            throw std::runtime_error("broken");
        }
    };
    ServicesApp app;
    // A separate service, made without Boot. Only the broken provider is passed in; the service
    // adds app analytics and attribution after it, as the log order shows.
    AnalyticsService analytics({std::make_shared<Broken>()});
    analytics.SendEvent("bare");
    analytics.SendEvent("full", EventParameters{{"z", 12.0F}, {"a", 3}, {"m", "text"}});
    app.TakeLog();
    analytics.Initialize();
    // The queue is sent event by event, each to all providers before the next. Parameters keep the
    // order they were given in, z before a, and 12.0 is written as 12.
    EXPECT_THAT(app.Log(), ElementsAre("[error] Failed to send event 'bare' for provider: broken",
                                       "[info] [sdk] app-analytics event bare", "[info] [sdk] attribution event bare",
                                       "[error] Failed to send event 'full' for provider: broken",
                                       "[info] [sdk] app-analytics event full z=12 a=3 m=text",
                                       "[info] [sdk] attribution event full z=12 a=3 m=text"));
}

class DebugKeys : public testing::Test {
protected:
    // One object takes both roles, so a single list shows the order of calls across the two
    // interfaces.
    struct Targets : Tracked, IDebugPlayer, IDebugLevels {
        void AddExp_Debug(float value) override { calls.push_back(fmt::format("exp {}", value)); }
        void LevelUpHandler() override { calls.emplace_back("up"); }
        void LevelDownHandler() override { calls.emplace_back("down"); }
        std::vector<std::string> calls;
    };

    // All keys go down before the first frame, so the modifiers are already held when the last key
    // is seen. The frame after the release lets the next chord start with no key down.
    void Press(std::initializer_list<Key> chord) {
        for (const Key key : chord) InputFeed::KeyDown(key);
        app.RunFrames(2);
        InputFeed::ReleaseAll();
        app.RunFrames();
    }

    // The chords build on one another, so one that also set off a shorter chord would leave extra
    // calls in the list.
    void PressEveryCommand() {
        using enum Key;
        Press({Plus});
        Press({LeftControl, Plus});
        Press({LeftControl, Minus});
        Press({LeftControl, LeftShift, Plus});
        Press({LeftControl, LeftShift, LeftAlt, Plus});
    }

    ServicesApp app;
};

TEST_F(DebugKeys, DigitsSetTheTimeScale) {
    app.Boot();
    // Digit4 changes nothing, so the 5 set just before it stays. Digit1 comes after Digit0 and
    // shows that keys still work while game time stands still.
    for (const auto& [key, scale] : {std::pair{Key::Digit5, 5}, {Key::Digit4, 5}, {Key::Digit0, 0}, {Key::Digit1, 1}}) {
        Press({key});
        EXPECT_EQ(Time::Scale(), scale);
    }
}

TEST_F(DebugKeys, EachChordRunsOneCommandAndNoneWithoutItsTarget) {
    app.Boot();
    // No target is registered yet, and the commands must pass over that without an exception.
    PressEveryCommand();
    EXPECT_EQ(app.Logged("[exception]"), 0);

    Targets targets;
    Tarvenhold::Currencies wallet;
    Oxa::ServicesStorage::Register<Tarvenhold::Currencies>(&wallet);
    Oxa::ServicesStorage::Register<IDebugPlayer>(&targets);
    Oxa::ServicesStorage::Register<IDebugLevels>(&targets);
    PressEveryCommand();
    // The five presses leave exactly these three calls and one payment of 500, in the order the
    // chords were pressed.
    EXPECT_THAT(targets.calls, ElementsAre("up", "down", "exp 50"));
    EXPECT_EQ(wallet.GetBalance(Tarvenhold::CurrencyType::Soft), 500);
}

}  // namespace
