/*
 * Drives the ad service of a booted application with placeholder ads and checks its callbacks, its
 * "Ad:" log lines and when it can show again. The fixture counts how often a rewarded ad completes
 * or fails, and SetAds picks the outcome before the load or show it is meant for. Time moves only
 * through the application, so ad lengths, retries and the pause between interstitials appear as
 * seconds run.
 */
#include "services/ads/ad_service.h"

#include "engine/scene/app.h"
#include "sdk/offline/placeholder_ads.h"
#include "services/game_seams.h"
#include "services/services_app.h"
#include "toolkit/services_storage.h"

namespace {

using namespace engine;
using namespace Vinteral;
using sdk::AdBehaviour;
using testing::ElementsAre;
using testing::EndsWith;

// Reports carry the stored level plus one, so 4 here becomes the 5 at the end of each line.
struct PlayerAtLevelFour : Tracked, IPlayerLevelSource {
    int StoredLevel() const override { return 4; }
};

class AdServiceTest : public testing::Test {
protected:
    static AdService& Ads() { return *AdService::Instance(); }
    static void SetAds(AdBehaviour behaviour) { sdk::PlaceholderAds::Instance().SetBehaviour(behaviour); }

    // The result tells whether the request was accepted; how the ad ended shows later in the
    // counters.
    bool ShowRewarded() {
        return Ads().ShowRewardedAd([this] { ++completions; }, [this] { ++failures; }, "game-box-reward");
    }

    test::ServicesApp app;
    int completions = 0;
    int failures = 0;
};

TEST_F(AdServiceTest, ARewardedAdPaysOnceReportsAndReloads) {
    app.Boot();
    // Registered after Boot, so the level has to be looked up when a report is made, not kept from
    // start-up.
    Oxa::ServicesStorage::Register<IPlayerLevelSource>(std::make_shared<PlayerAtLevelFour>());
    std::vector<bool> canShow;
    Ads().OnCanShowRewardedAdChanged.Add([&canShow](bool can) { canShow.push_back(can); });

    EXPECT_TRUE(ShowRewarded());
    // Refused because the first ad is still running. This refusal calls no failure callback, which
    // is why `failures` is still 0 below.
    EXPECT_FALSE(ShowRewarded());
    EXPECT_EQ(app.Logged("Already processing an ad."), 1);
    app.RunSeconds(2.2F);

    EXPECT_EQ(std::pair(completions, failures), std::pair(1, 0));
    EXPECT_THAT(app.Lines("Ad:"), ElementsAre(EndsWith("Ad:Rewarded_Show:game-box-reward:5"),
                                              EndsWith("Ad:Rewarded_Received:game-box-reward:5"),
                                              EndsWith("Ad:Rewarded_Closed:game-box-reward:5")));
    EXPECT_EQ(app.Logged("Rewarded ad completed successfully."), 1);
    // False when the ad is taken, true once the next one has loaded after the close.
    EXPECT_THAT(canShow, ElementsAre(false, true));
}

TEST_F(AdServiceTest, AFailedShowCallsBackOnceAndASkippedOneNever) {
    app.Boot();
    SetAds(AdBehaviour::FailShow);
    EXPECT_TRUE(ShowRewarded());
    app.RunSeconds(0.1F);
    EXPECT_EQ(app.Logged("[error] Failed to show rewarded ad: "), 1);

    SetAds(AdBehaviour::Skip);
    // Accepted only 0.1 seconds after the failure, so a new ad has been loaded by then.
    EXPECT_TRUE(ShowRewarded());
    app.RunSeconds(2.2F);
    // Totals of both shows: the failed one adds the single failure, the skipped one adds nothing.
    EXPECT_EQ(std::pair(completions, failures), std::pair(0, 1));
    EXPECT_TRUE(Ads().CanShowRewardedAd());
}

TEST_F(AdServiceTest, ACallbackThatThrowsIsNotRepeatedAndBlocksNoLaterAd) {
    app.Boot();
    Ads().ShowRewardedAd([] { throw std::runtime_error("broken"); }, nullptr, "game-RageMode");
    app.RunSeconds(2.2F);
    EXPECT_EQ(app.Logged("[exception]"), 1);
    EXPECT_TRUE(Ads().CanShowRewardedAd());
    app.TakeLog();
}

TEST_F(AdServiceTest, InterstitialsComeSixtySecondsAfterAnyAd) {
    app.Boot();
    // Boot has already run 0.25 seconds, so this makes 59.25, just short of sixty; one more second
    // makes 60.25.
    app.RunSeconds(59);
    Ads().ShowInterstitialAd();
    EXPECT_EQ(app.Logged("Interstitial ad not ready."), 1);
    app.RunSeconds(1);
    Ads().ShowInterstitialAd();
    app.RunSeconds(50);
    EXPECT_THAT(app.Lines("Ad:"), ElementsAre(EndsWith("Ad:Interstitial_Show:On_Stage_Complete_Interstitial"),
                                              EndsWith("Ad:Interstitial_Closed:On_Stage_Complete_Interstitial")));

    ShowRewarded();
    app.RunSeconds(61);
    // The last interstitial is more than 110 seconds back, so only the rewarded ad can hold this
    // one up. Its pause counts from the close, not the start: 61 seconds after the call is too
    // early, 62.2 is enough.
    EXPECT_FALSE(Ads().IsInterstitialReady());
    app.RunSeconds(1.2F);
    SetAds(AdBehaviour::FailShow);
    Ads().ShowInterstitialAd();
    app.RunSeconds(0.1F);
    EXPECT_EQ(app.Logged("Ad:Interstitial_LoadingFail:On_Stage_Complete_Interstitial"), 1);
}

TEST_F(AdServiceTest, ALoadThatFailsBeforeThereIsAPlayerIsRetried) {
    SetAds(AdBehaviour::FailLoad);
    app.Boot();
    // The placement is empty and the level 0, as no ad was asked for and no player is registered
    // yet.
    EXPECT_THAT(app.Lines("Ad:"), ElementsAre(EndsWith("Ad:Rewarded_LoadingFail::0")));
    EXPECT_FALSE(ShowRewarded());
    // Unlike a request during a running ad, one without a loaded ad calls the failure callback at
    // once.
    EXPECT_EQ(failures, 1);

    SetAds(AdBehaviour::Ok);
    // No call is made here; the service must retry on its own within these two seconds.
    app.RunSeconds(2);
    EXPECT_TRUE(Ads().CanShowRewardedAd());
}

TEST(AdService, PreloadsWheneverTheNetworkReturnsAfterAnOfflineStart) {
    for (const float offlineSeconds : {1.0F, 5.5F}) {
        test::ServicesApp app;
        App::SetOnline(false);
        app.Boot();
        app.RunSeconds(offlineSeconds);
        App::SetOnline(true);
        app.RunSeconds(4);
        EXPECT_TRUE(AdService::Instance()->CanShowRewardedAd());
        EXPECT_EQ(app.Logged("ads load rewarded"), 1);

        // An ad is already loaded, yet losing and regaining the network loads once more, which
        // takes the count from 1 to 2.
        for (const bool online : {false, true}) {
            App::SetOnline(online);
            app.RunSeconds(1.5F);
        }
        EXPECT_EQ(app.Logged("ads load rewarded"), 2);
    }
}

}  // namespace
