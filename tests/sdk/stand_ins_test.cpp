/*
 * Plays the offline ads, analytics and publisher in a test application and compares what their
 * listeners hear with what is expected. Loading, showing and fetching give their results only as
 * the application is stepped, so a test subscribes, makes its calls, runs frames or seconds and
 * then compares. PlaceholderAds decides how an ad ends, App::SetOnline stands for the network, and
 * a JSON file in the data folder supplies the remote values.
 */
#include "engine/scene/app.h"
#include "engine/storage/files.h"
#include "sdk/ad_mediation.h"
#include "sdk/analytics.h"
#include "sdk/offline/placeholder_ads.h"
#include "sdk/publisher.h"
#include "support/test_app.h"

namespace {

using namespace engine;
using namespace sdk;
using Lines = std::vector<std::string>;

TEST(OfflineAds, NotifyInOrderAndNeverInsideTheCall) {
    const std::pair<AdBehaviour, Lines> cases[] = {
        {AdBehaviour::Ok, {"loaded", "displayed", "reward", "hidden"}},
        {AdBehaviour::Skip, {"loaded", "displayed", "hidden"}},
        {AdBehaviour::FailShow, {"loaded", "display failed"}},
        {AdBehaviour::FailLoad, {"load failed", "display failed"}},
    };
    for (const auto& [behaviour, expected] : cases) {
        test::TestApp app;
        // Game time stands still for the whole case, so the sequence can finish only on unscaled
        // time.
        Time::SetScale(0);
        PlaceholderAds::Instance().SetBehaviour(behaviour);
        Lines heard;
        const auto note = [&heard](const char* what) {
            // The open parameter list lets one recorder fit events with different arguments.
            return [&heard, what](const auto&...) { heard.push_back(what); };
        };
        AdFormat& ads = AdMediation::Instance().Rewarded();
        ads.loaded.Add(note("loaded"));
        ads.loadFailed.Add(note("load failed"));
        ads.displayed.Add(note("displayed"));
        ads.displayFailed.Add(note("display failed"));
        ads.rewardReceived.Add(note("reward"));
        ads.hidden.Add(note("hidden"));

        ads.Load("unit");
        // A result delivered inside Load would already be counted here.
        EXPECT_EQ(heard.size(), 0u);
        app.RunFrames(2);
        EXPECT_EQ(ads.IsReady("unit"), behaviour != AdBehaviour::FailLoad);
        ads.Show("unit");
        // Still only the load's own result, "loaded" or "load failed": even a show that is bound
        // to fail reports later.
        EXPECT_EQ(heard.size(), 1u);
        app.RunSeconds(2.2F);
        EXPECT_EQ(heard, expected);
        // A show uses up the loaded ad, and nothing here loads the next one by itself.
        EXPECT_FALSE(ads.IsReady("unit"));
    }
}

// Initialize is called before the subscriber's Start has run. Were the event raised inside that
// call, or before the first Starts, the subscriber would miss it and `heard` would stay false.
TEST(OfflineAds, AreInitializedOnlyAfterTheFirstFramesStarts) {
    struct Subscriber final : Component {
        void Start() override {
            AdMediation::Instance().initialized.Add(this, [this](bool success) { heard = success; });
        }
        bool heard = false;
    };
    test::TestApp app;
    AdMediation::Instance().Initialize();
    const Subscriber& subscriber = *Node::Create("Subscriber")->AddComponent<Subscriber>();
    app.RunFrames(2);
    EXPECT_TRUE(subscriber.heard);
}

TEST(OfflineAds, LoadNothingWhileOffline) {
    test::TestApp app;
    AdFormat& ads = AdMediation::Instance().Rewarded();
    // Both passes share one application, and each makes its own request: the offline one is still
    // not ready after two frames, the online one is.
    for (const bool online : {false, true}) {
        App::SetOnline(online);
        ads.Load("unit");
        app.RunFrames(2);
        EXPECT_EQ(ads.IsReady("unit"), online);
    }
}

TEST(OfflineAnalytics, IsSilentOfflineAndThenGivesTheFilesValues) {
    test::TestApp app;
    Files::Write(App::DataFolder() / "remote-config.json", R"({"a": 2, "b": "two", "levels_index": {"Indexes": [1]}})");
    App::SetOnline(false);
    Analytics& analytics = Analytics::Instance();
    int updates = 0;
    analytics.remoteConfigUpdated.Add([&updates] { ++updates; });
    analytics.Initialize();
    app.RunSeconds(5);
    EXPECT_FALSE(analytics.IsRemoteConfigReady());
    EXPECT_EQ(analytics.RemoteValue("a", "default"), "default");

    // Initialize is not called again: the return of the network alone must bring the values,
    // within half a second.
    App::SetOnline(true);
    app.RunSeconds(0.5F);
    // The count covers the offline seconds too, so they raised no update.
    EXPECT_EQ(updates, 1);
    // Values are handed out as text, so the number 2 reads "2". An absent key gives the caller's
    // default, and a nested object comes back as compact JSON, without the file's spaces.
    EXPECT_EQ(analytics.RemoteValue("a", "default"), "2");
    EXPECT_EQ(analytics.RemoteValue("b", "default"), "two");
    EXPECT_EQ(analytics.RemoteValue("c", "default"), "default");
    EXPECT_EQ(Publisher::Instance().Config().levelsIndex, R"({"Indexes":[1]})");
}

TEST(OfflineAnalytics, AMalformedFileGivesOneWarningAndDefaults) {
    // Nothing at all, an object cut short, and valid JSON that is not an object.
    for (const char* malformed : {"", "{\"a\": ", "[1]"}) {
        test::TestApp app;
        Files::Write(App::DataFolder() / "remote-config.json", malformed);
        Analytics::Instance().Initialize();
        app.RunSeconds(0.5F);
        EXPECT_EQ(Analytics::Instance().RemoteValue("a", "default"), "default");
        // Without a usable file the index is an empty list in valid JSON, not an empty text.
        EXPECT_EQ(Publisher::Instance().Config().levelsIndex, R"({"Indexes":[]})");
        EXPECT_EQ(app.Logged("[warning]"), 1);
    }
}

TEST(OfflinePublisher, AnswersOnlyTheClassicPlacements) {
    // An empty list means the callback is never called, which differs from {false}, a call that
    // says no reward was earned. A skipped ad and one that fails to load both answer false.
    const std::tuple<const char*, AdBehaviour, std::vector<bool>> cases[] = {
        {"REWARD_GAME_SCREEN_REWARD", AdBehaviour::Ok, {true}},
        {"REWARD_GAME_TEMP_STAT_BOOST", AdBehaviour::Skip, {false}},
        {"REWARD_GAME_TEMP_STAT_BOOST", AdBehaviour::FailLoad, {false}},
        {"shop-currency-reward", AdBehaviour::Ok, {}},
    };
    for (const auto& [placement, behaviour, expected] : cases) {
        test::TestApp app;
        PlaceholderAds::Instance().SetBehaviour(behaviour);
        std::vector<bool> answers;
        Publisher::Instance().ShowRewarded(placement, [&answers](bool isEarned) { answers.push_back(isEarned); });
        app.RunSeconds(3);
        EXPECT_EQ(answers, expected) << placement;
        // The request is logged even for the placement that gets no answer.
        EXPECT_EQ(app.Logged(fmt::format("[info] [sdk] publisher rewarded {}", placement)), 1);
    }
}

}  // namespace
