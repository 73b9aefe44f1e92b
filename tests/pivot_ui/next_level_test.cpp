/*
 * Runs a small game world and checks the window between stages, the shop tutorial that can follow
 * it, what ads pay, and the progress bar at its edge. The tests gain levels through Level(), let
 * simulated seconds pass for fades and ads, then look and tap through Onlooker and Hand. Results
 * are read from what is on screen, the wallet, the log and Time::Scale(). NextLevelWindow launches
 * in its constructor; the other tests launch for themselves, which lets one of them replace the
 * publisher first.
 */
#include "engine/render/world_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "events/ui_events.h"
#include "model/economy/currencies.h"
#include "model/required_service.h"
#include "model/shop/stats_shop_context.h"
#include "pivot/small_world.h"
#include "pivot_ui/answering_publisher.h"
#include "pivot_ui/controls/ui_level_progress_bar.h"
#include "pivot_ui/controls/ui_progress_bar.h"
#include "pivot_ui/screens/ui_go_to_next_level_screen.h"
#include "playtest/hand.h"
#include "playtest/onlooker.h"
#include "sdk/ad_mediation.h"
#include "sdk/offline/placeholder_ads.h"
#include "services/ads/ad_service.h"

using namespace engine;

namespace Tarvenhold::Pivot {
namespace {

using Oxa::UIEvents;
using Vinteral::AdService;

// Every test of this fixture starts in a launched game with timesContinued at 0. The static
// helpers need no instance, so tests outside the fixture use CanTap too.
struct NextLevelWindow : testing::Test, SmallWorld {
    NextLevelWindow() { Launch(); }

    static bool IsOpen() { return UIEvents::IsWindowOpen(Screens::GoToNextLevel); }
    static Node& Window() { return Scenes::Find<UIGoToNextLevelScreen>()->GetNode(); }

    static bool CanTap(std::string_view name) {
        // Being on screen is not enough: a disabled or covered button counts as one that cannot be
        // tapped. A missing one gives false before its fields are read.
        const auto target = playtest::Onlooker().Find(name);
        return target && target->usable && !target->covered;
    }

    /// What each of the strip's markers shows, from the left.
    static std::vector<std::string> Strip() {
        std::vector<UILevelProgressBar_StageItem*> markers;
        Window().CollectComponentsInChildren<UILevelProgressBar_StageItem>(markers);
        std::vector<std::string> shown;
        for (const auto* marker : markers) {
            // A marker adds an entry for each state that is active, so one showing two at once
            // would lengthen the list and fail ElementsAre.
            for (const char* state : {"Done", "Current", "Ahead"}) {
                if (marker->GetNode().FindDescendant(state)->IsActiveInHierarchy()) shown.emplace_back(state);
            }
        }
        return shown;
    }

    /// Reaches the first level that has an interstitial, and presses Continue with one ready.
    void ContinueIntoAnInterstitial() {
        // A failed ASSERT leaves only this helper, so the caller wraps the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(RunUntil([] { return AdService::Instance()->IsInterstitialReady(); }, 70));
        Level().AddExp(300);
        ShowData data;
        data.closeWindowCallback = {&Module(), [this] { ++timesContinued; }};
        UIEvents::SendData(Screens::GoToNextLevel, data);
        // The button cannot be tapped until the window has faded in, which takes more than half a
        // second.
        RunSeconds(2);
        ASSERT_TRUE(CanTap("Continue"));
        playtest::Hand::Shared().Tap(playtest::Onlooker().Find("Continue")->position);
        ASSERT_TRUE(RunUntil([this] { return Logged("Showing interstitial ad.") == 1; }, 1));
    }

    int timesContinued = 0;
};

TEST_F(NextLevelWindow, AnInterstitialThatFailsToShowLetsThePlayerOnOnce) {
    sdk::PlaceholderAds::Instance().SetBehaviour(sdk::AdBehaviour::FailShow);
    ASSERT_NO_FATAL_FAILURE(ContinueIntoAnInterstitial());
    RunSeconds(0.5F);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(timesContinued, 1);
    EXPECT_EQ(Time::Scale(), 1);

    // Late news of that ad must not close the next stage's window.
    Level().LevelUp();
    ASSERT_TRUE(IsOpen());
    // Raises the first ad's hidden event by hand while the second window is open. A handler that
    // still acted on it would close this window or bring the count to 2.
    sdk::AdMediation::Instance().Interstitial().hidden.RaiseGuarded(std::string("late"));
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(timesContinued, 1);
}

TEST_F(NextLevelWindow, ItFadesInWhileTimeStandsStill) {
    RunSeconds(3);  // until the scene is uncovered
    Level().LevelUp();
    Time::SetScale(0);
    // Simulated seconds pass even at a scale of 0, so the fade has to run on unscaled time: not
    // tappable at 0.5 s, tappable at 0.5 + 1.5 = 2 s.
    RunSeconds(0.5F);
    EXPECT_FALSE(CanTap("Continue"));
    RunSeconds(1.5F);
    EXPECT_TRUE(CanTap("Continue"));
}

TEST_F(NextLevelWindow, FadesInOnlyOnceTheCreaturesLevelUpHasRisenAndGone) {
    RunSeconds(3);
    Level().LevelUp();
    const auto levelUpShown = [] {
        return std::ranges::any_of(Scenes::FindAll<WorldText>(), [](const WorldText* text) {
            return text->GetText() == "LEVEL UP!" && text->GetNode().IsActiveInHierarchy();
        });
    };
    // Proves that the text did appear, without which its absence below would mean nothing.
    EXPECT_TRUE(levelUpShown());
    // Stops as soon as the alpha leaves 0, so the two are compared at the very start of the fade.
    ASSERT_TRUE(RunUntil([] { return Window().GetComponent<ui::CanvasGroup>()->Alpha() > 0; }, 3));
    EXPECT_FALSE(levelUpShown()) << "it would rise behind the ribbon";
}

TEST_F(NextLevelWindow, ClosedInMidFadeItDoesNotPauseTheNextStage) {
    Level().LevelUp();
    RunSeconds(1.6F);
    GoOn();
    // Gives a fade that was not stopped the time to finish and set the scale to 0 after the window
    // has closed.
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(NextLevelWindow, AnAdThatLoadedBeforeItOpenedCanBeClaimed) {
    RunSeconds(5);
    // The ad is ready before the window opens, so a window that only listened for the change to
    // ready would miss it and leave Claim disabled.
    ASSERT_TRUE(AdService::Instance()->CanShowRewardedAd());
    Level().LevelUp();
    RunSeconds(2);
    EXPECT_TRUE(CanTap("Claim"));
}

TEST_F(NextLevelWindow, TheStripAdvancesByTheLevelsGained) {
    Level().AddExp(200);
    EXPECT_THAT(Strip(), testing::ElementsAre("Done", "Done", "Current"));
    GoOn();
    RunSeconds(2.2F);
    Level().LevelUp();
    EXPECT_THAT(Strip(), testing::ElementsAre("Done", "Done", "Done"));
}

/// The coins of a stage's end unlock the shop, under the next-level window: its tutorial waits for the next stage.
struct ShopUnlockedByAStage : testing::TestWithParam<bool>, SmallWorld {};

TEST_P(ShopUnlockedByAStage, LeavesItsTutorialForTheNextStage) {
    const bool endsChapter = GetParam();
    Launch();
    RunSeconds(3);
    // Two stages passed first make the coming one the last of its chapter, so GoOn() then leads to
    // a newly loaded play scene.
    if (endsChapter) {
        NextStage();
        NextStage();
    }
    StatsShopContext& shop = RequiredService<StatsShopContext>();
    Currencies& wallet = RequiredService<Currencies>();
    // Leaves the wallet half a coin short: with a cheapest upgrade of 50 and a balance of 20 it
    // adds 29.5, making 49.5. Only the stage's own reward can then cross the threshold.
    wallet.Transfer(CurrencyType::Soft, shop.MinCost() - wallet.GetBalance(CurrencyType::Soft) - 0.5F);
    Level().LevelUp();
    RunSeconds(2);
    ASSERT_GE(wallet.GetBalance(CurrencyType::Soft), shop.MinCost());
    EXPECT_FALSE(UIEvents::IsWindowOpen(Screens::Tutorial_PStatsShop));

    GoOn();
    if (endsChapter) {
        ASSERT_TRUE(AwaitPlayScene());
    }
    ASSERT_TRUE(RunUntil([] { return UIEvents::IsWindowOpen(Screens::Tutorial_PStatsShop); }));
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    // Shown only once the cover has gone, which would otherwise stand still with the game.
    EXPECT_TRUE(NextLevelWindow::CanTap("OpenShop"));
    EXPECT_EQ(Logged("ShopTutorial is Done!"), 0);
}

// Bool() runs the test twice, with endsChapter false and then true.
INSTANTIATE_TEST_SUITE_P(SameOrNextChapter, ShopUnlockedByAStage, testing::Bool());

/// The amount that a visible label shows after its plus sign; 0 when it shows none.
float ShownAmount(std::string_view name) {
    const auto target = playtest::Onlooker().Find(name);
    const auto* text = target ? target->node->GetComponentInChildren<ui::Text>() : nullptr;
    // The conditional yields a temporary string, and binding it to a const reference keeps it
    // alive to the end of the function. No widget or no text gives an empty string, hence no plus
    // and 0.
    const std::string& shown = text ? text->GetText() : std::string();
    const auto plus = shown.find('+');
    // Parsing starts after the plus and stops at the first character that is not part of a number:
    // "+12.5 XP" gives 12.5.
    return plus == std::string::npos ? 0 : std::stof(shown.substr(plus + 1));
}

TEST(AdRewards, NoneIsWorthMoreThanTheStagesOwnReward) {
    SmallWorld world;
    world.Launch();
    float reward = 0;
    for (int stage = 1; stage <= 2; ++stage) {
        SCOPED_TRACE(stage);
        SmallWorld::Level().LevelUp();
        world.RunSeconds(3);
        // Overwritten in each round, so the checks after the loop compare with the second stage's
        // reward.
        reward = ShownAmount("Reward");
        ASSERT_GT(reward, 0);
        EXPECT_LE(ShownAmount("Claim"), reward);
        SmallWorld::GoOn();
        world.RunSeconds(3);
    }

    // The gift offers coins and experience in turn, among its boosts.
    float largestGift = 0;
    for (int second = 0; second < 240; ++second) {
        world.RunSeconds(1);
        largestGift = std::max(largestGift, ShownAmount("GiftAmount"));
    }
    // ShownAmount gives 0 for a gift that is absent or shows no amount, so without this line the
    // upper bound would hold even if no gift ever appeared.
    EXPECT_GT(largestGift, 0);
    EXPECT_LE(largestGift, reward);

    // The shop's coins grow with each use.
    RequiredService<Currencies>().Transfer(CurrencyType::Soft, 1000);
    UIEvents::ShowWindow(Screens::PStatsShop);
    // Hidden after the shop is shown, since the tutorial holds time at 0 and these coins are
    // enough to bring it up.
    UIEvents::HideWindow(Screens::Tutorial_PStatsShop);
    for (int use = 0; use < 20; ++use) {
        world.RunSeconds(1);
        // Read anew before each tap, so that paid is the yield of this one ad and not the running
        // total.
        const float before = RequiredService<Currencies>().GetBalance(CurrencyType::Soft);
        const auto offer = playtest::Onlooker().Find("MoneyOffer");
        ASSERT_TRUE(offer && AdService::Instance()->CanShowRewardedAd()) << use;
        playtest::Hand::Shared().Tap(offer->position);
        world.RunSeconds(4);
        const float paid = RequiredService<Currencies>().GetBalance(CurrencyType::Soft) - before;
        EXPECT_GT(paid, 0) << use;
        EXPECT_LE(paid, reward) << use;
    }
}

TEST(AdRewards, TheNextLevelAdPaysOnceThoughBothTheAdAndThePublisherReportIt) {
    SmallWorld world;
    sdk::Publisher::Replace(std::make_unique<test::AnsweringPublisher>());
    world.Launch();
    world.RunSeconds(5);
    const Currencies& wallet = RequiredService<Currencies>();
    const float atTheEnd = wallet.GetBalance(CurrencyType::Soft);
    SmallWorld::Level().LevelUp();
    world.RunSeconds(3);
    // What the stage itself paid, taken before Claim is tapped; the ad is expected to add the same
    // again.
    const float reward = wallet.GetBalance(CurrencyType::Soft) - atTheEnd;
    ASSERT_GT(reward, 0);
    ASSERT_TRUE(NextLevelWindow::CanTap("Claim"));
    playtest::Hand::Shared().Tap(playtest::Onlooker().Find("Claim")->position);
    world.RunSeconds(6);
    // With a stage reward of 25 the wallet ends 50 up; paying for both reports would make it 75.
    EXPECT_FLOAT_EQ(wallet.GetBalance(CurrencyType::Soft) - atTheEnd, 2 * reward) << "the stage's own, and once more";
}

TEST(ProgressBar, AMaximumOfZeroShowsAsFull) {
    SmallWorld world;
    world.Launch();
    Node& node = world.Spawn("pivot/ui/pieces/Bar");
    UIProgressBar& bar = *node.GetComponent<UIProgressBar>();
    const ui::Image& fill = *node.FindDescendant("Fill")->GetComponent<ui::Image>();
    // Sets the fill to 1 / 4 = 0.25 first, so the full bar below must come from Set(0, 0), where a
    // plain division would give NaN.
    bar.Set(1, 4);
    EXPECT_EQ(fill.FillAmount(), 0.25F);
    bar.Set(0, 0);
    EXPECT_EQ(fill.FillAmount(), 1);
}

}  // namespace
}  // namespace Tarvenhold::Pivot
