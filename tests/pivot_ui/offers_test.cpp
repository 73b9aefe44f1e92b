/*
 * Checks the gift offers on the fixture's screen, from their amounts and labels to when a preview
 * appears, expires and returns. The fixture sets a show time of 5 seconds and a cooldown of 6, and
 * the waits are chosen to fall just before or after those limits. Each Launch passes its own list
 * of offers as YAML, or takes the default coin offer.
 */
#include "pivot_ui/offers/ui_interactive_reward.h"
#include "pivot_ui/shop_fixture.h"
#include "playtest/onlooker.h"

namespace Tarvenhold::Pivot {
namespace {

class Offers : public test::ShopFixture {
protected:
    bool IsPreviewShown() { return app->Find("Gift").IsActive(); }
    void TakeOffer() {
        ASSERT_TRUE(Tap("Gift"));
        ASSERT_TRUE(Tap("TakeOffer"));
        WatchAd();
    }
};

TEST_F(Offers, ExperienceIsWhatTheStageWouldYield) {
    Launch();
    const UIInteractiveReward::OfferInfo offer{.rewardType = UIInteractiveReward::OfferInfo::RewardType::Exp,
                                               .percentOfPlayerMaxEXP = 0.5F};
    // Fifty with a 2 yields half of fifty with a 4: 18 against 36. The third case gives 50, which
    // is the offer's 0.5 of the 100 experience a level takes, and a negative count gives 0, not a
    // negative reward.
    const std::pair<AvgExpStats, float> cases[] = {
        {{.lowTier = {1, 1}, .mediumTier = {50, 4}}, 36},
        {{.lowTier = {50, 2}, .mediumTier = {50, 0}}, 18},
        {{.mediumTier = {10, 40}}, 50},
        {{.mediumTier = {50, -4}}, 0},
        {{}, 0},
    };
    for (const auto& [enemies, amount] : cases) {
        EXPECT_FLOAT_EQ(UIInteractiveReward::GetOfferRewardAmount(offer, Player(), enemies), amount);
    }
}

TEST_F(Offers, StartAtTheirLevelAndRunOutOnlyAsPreviews) {
    Launch({.level = 1});
    Player().playerLevelCtrl->LevelUp();
    EXPECT_FALSE(IsPreviewShown());
    HideAllWindows();
    ShowGameScreen();

    app->RunSeconds(3);
    ASSERT_TRUE(Tap("Gift"));
    // Far longer than the 5 seconds of a preview, yet the opened offer must not use them up.
    app->RunSeconds(20);
    HideAllWindows();
    ShowGameScreen();
    // The preview's time goes on from the 3 seconds before the tap: 3 + 1.5 = 4.5 is still within
    // 5, and one second more makes 5.5.
    app->RunSeconds(1.5F);
    EXPECT_TRUE(IsPreviewShown());
    app->RunSeconds(1);
    EXPECT_FALSE(IsPreviewShown());

    // Outlasts the 6-second cooldown, after which the offer is back.
    app->RunSeconds(6);
    TakeOffer();
    // A quarter of the 100 experience of a level, in a wallet that started empty.
    EXPECT_EQ(Coins(), 25);
}

TEST_F(Offers, ABoostEndsWithItsTimeOrWithTheStage) {
    Launch({.level = 2, .offers = "[{rewardType: StatBooster, statType: Damage, statValue: 0.5, duration: 30}]"});
    ASSERT_TRUE(Tap("Gift"));
    for (const char* label : {"Bite", "+0.5", "For 30 Sec"}) EXPECT_TRUE(Sees(label)) << label;
    ASSERT_TRUE(Tap("CloseOffer"));

    // The first round lets the 30 seconds pass; the second hides the windows at once, as a stage's
    // end does. Both must bring damage from 10.5 back to 10.
    for (const bool runsOut : {true, false}) {
        ASSERT_TRUE(app->RunUntil([&] { return IsPreviewShown(); }));
        TakeOffer();
        EXPECT_EQ(Stat(StatType::Damage), 10.5F);
        EXPECT_TRUE(ShownBoost().isBoostActive);
        runsOut ? app->RunSeconds(30) : HideAllWindows();
        ShowGameScreen();
        EXPECT_EQ(Stat(StatType::Damage), 10);
        EXPECT_FALSE(ShownBoost().isBoostActive);
    }
}

TEST_F(Offers, ExperienceSaysSoAndCoinsDoNot) {
    const auto showsXp = [] {
        const auto labels = playtest::Onlooker().Labels();
        return std::ranges::any_of(labels, [](std::string_view label) { return label.ends_with(" XP"); });
    };
    for (const auto& [offers, isExp] : {std::pair{"[{rewardType: Exp, percentOfPlayerMaxEXP: 0.5}]", true},
                                        std::pair{"[{rewardType: Currency, percentOfP1MaxEXP: 0.25}]", false}}) {
        // The second round is a restart with another list, so neither offer can be left over from
        // the other.
        Launch({.level = 2, .offers = offers});
        ASSERT_TRUE(IsPreviewShown());
        EXPECT_EQ(showsXp(), isExp) << "in the preview of " << offers;
        ASSERT_TRUE(Tap("Gift"));
        EXPECT_EQ(showsXp(), isExp) << "in the full offer of " << offers;
    }
}

TEST_F(Offers, NoneAreShownFromAnEmptyList) {
    Launch({.level = 2, .offers = "[]"});
    app->RunSeconds(1);
    EXPECT_EQ(app->Logged("[UIInteractiveReward] No Offers to show"), 1);
    EXPECT_FALSE(IsPreviewShown());
}

}  // namespace
}  // namespace Tarvenhold::Pivot
