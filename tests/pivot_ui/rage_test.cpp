/*
 * Follows rage mode from its unlocking through the tutorial, the raging time and the cooldown to
 * the charges sold for ads. Unlock() brings a player to the point where the tutorial is due, and
 * the tests then let time pass, hide and show the game screen, or change whether an ad can be
 * shown. Rage lasts 6 seconds and cools down for 8, both set by the fixture, so the waits step
 * just past those limits. Charges are read from Prefs, which a restart keeps.
 */
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "events/event_aggregator.h"
#include "pivot/enemies/enemy_events.h"
#include "pivot_ui/rage/ui_rage_mode_charge_reward.h"
#include "pivot_ui/shop_fixture.h"
#include "sdk/offline/placeholder_ads.h"
#include "services/ads/ad_service.h"

namespace Tarvenhold::Pivot {
namespace {

using namespace engine;
using Oxa::EventAggregator;

class Rage : public test::ShopFixture {
protected:
    /// (10 + 2) × (1 + 0.25 + 0.25)
    static constexpr float kRagingDamage = 18;

    static void EatTrigger() { EventAggregator::Invoke(SpecialEnemyDefeatedEvent{}); }
    // Ten experience at level 2 is enough once the special enemy is eaten. Settings given here
    // take the place of the default "_initialCharges: 1".
    void Unlock(const std::string& settings = "") {
        Launch({.level = 2, .rageSettings = settings});
        Player().playerLevelCtrl->AddExp(10);
        EatTrigger();
    }
};

TEST_F(Rage, UnlocksByLevelAndExperience) {
    struct Case {
        int level;
        float exp;
        bool isTrigger;
        bool unlocks;
    };
    Launch();
    for (const Case& each :
         {Case{1, 90, true, false}, Case{2, 4, true, false}, Case{2, 49, false, false}, Case{2, 50, false, true}}) {
        // Setting the level before adding experience starts each case afresh: 4 and then 49 would
        // otherwise add up to 53, past the 50 that unlocks without the trigger.
        Player().playerLevelCtrl->SetLevel(each.level);
        Player().playerLevelCtrl->AddExp(each.exp);
        each.isTrigger ? EatTrigger() : EventAggregator::Invoke(OnEnemyEated(nullptr));
        EXPECT_EQ(IsOpen(Screens::Tutorial_RageMode), each.unlocks) << each.exp;
        EXPECT_EQ(Sees("Rage"), each.unlocks) << each.exp;
    }
    ASSERT_TRUE(Tap("StartRage"));

    // A restart on the same save: the button is there from the start, and meeting the conditions
    // again must not bring the tutorial back.
    Launch({.level = 2});
    EXPECT_TRUE(Sees("Rage"));
    Player().playerLevelCtrl->AddExp(60);
    EatTrigger();
    EXPECT_FALSE(IsOpen(Screens::Tutorial_RageMode));
}

TEST_F(Rage, IsTaughtThenRunsCoolsDownAndCostsAnAd) {
    Unlock();
    app->RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Tap("StartRage"));
    EXPECT_EQ(Time::Scale(), 1);
    // The tutorial moves the button out of its place while it teaches, and has to put it back.
    EXPECT_EQ(app->Find("StartRage").Parent()->Name(), "Prepared");
    EXPECT_EQ(Stat(StatType::Damage), kRagingDamage);
    // The default of -1 tells a charge count that was never saved from a saved 0.
    EXPECT_EQ(Prefs::GetInt("RageModeCharges", -1), 0);
    EXPECT_EQ(app->Logged("GameplayEvents:RageModeActive:3"), 1);
    EXPECT_TRUE(Sees("6"));

    // Half a second past the 6 of rage, so the cooldown has about 7.5 of its 8 seconds left and
    // still shows 8.
    app->RunSeconds(6.5F);
    EXPECT_EQ(Stat(StatType::Damage), 10);
    EXPECT_TRUE(Sees("8"));
    EXPECT_FALSE(Tap("StartRage"));

    app->RunSeconds(8);
    ASSERT_TRUE(Tap("StartRage"));
    // With no charge left the tap only starts an ad; rage begins once it has played, and the saved
    // count stays at 0.
    EXPECT_EQ(Stat(StatType::Damage), 10);
    WatchAd();
    EXPECT_EQ(Stat(StatType::Damage), kRagingDamage);
    EXPECT_EQ(Prefs::GetInt("RageModeCharges", -1), 0);
}

TEST_F(Rage, EndsWithTheStageAndCoolsDownOnlyInPlay) {
    Unlock("_showDuringCooldown: false");
    ASSERT_TRUE(Tap("StartRage"));
    Player().playerLevelCtrl->LevelUp();
    EXPECT_EQ(Stat(StatType::Damage), 10);

    HideAllWindows();
    // Longer than the whole cooldown, but with the game screen hidden. If it counted, the button
    // would be back before the 7 seconds below; as it is, only 7 + 1.5 = 8.5 seconds in play pass
    // the 8.
    app->RunSeconds(10);
    ShowGameScreen();
    app->RunSeconds(7);
    EXPECT_FALSE(Sees("Rage"));
    app->RunSeconds(1.5F);
    EXPECT_TRUE(Sees("Rage"));
}

TEST_F(Rage, TutorialGivesTimeAndTheButtonBackWhileItIsHiddenAndThenGoesOn) {
    Unlock();
    app->RunSeconds(0.3F);
    // Interrupts the tutorial early on. Time must run and the button be home again, or the next
    // stage would start frozen or without it.
    HideAllWindows();
    app->RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(app->Find("StartRage").Parent()->Name(), "Prepared");

    ShowGameScreen();
    app->RunSeconds(1);
    EXPECT_TRUE(IsOpen(Screens::Tutorial_RageMode));
    EXPECT_EQ(Time::Scale(), 0);

    // Left at the end of a stage, it goes on at the next start.
    HideAllWindows();
    Launch({.level = 2});
    app->RunSeconds(1);
    EXPECT_TRUE(IsOpen(Screens::Tutorial_RageMode));
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Tap("StartRage"));
    EXPECT_EQ(app->Logged("RageModeTutorial is Done!"), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Rage, TutorialWaitsForAButtonThatCanBePressed) {
    Unlock("_initialCharges: 0");
    // With neither a charge nor an ad the button does nothing, so a tutorial that stopped time now
    // would leave the player no way out.
    Vinteral::AdService::Instance()->OnCanShowRewardedAdChanged(false);
    app->RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsOpen(Screens::Tutorial_RageMode));

    Vinteral::AdService::Instance()->OnCanShowRewardedAdChanged(true);
    app->RunSeconds(1);
    EXPECT_TRUE(IsOpen(Screens::Tutorial_RageMode));
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Tap("StartRage"));
    EXPECT_EQ(app->Logged("RageModeTutorial is Done!"), 1);
}

TEST_F(Rage, WithoutAChargeTheButtonWaitsForAnAd) {
    // Set before Unlock(), because Launch() otherwise ends with an ad already loaded.
    sdk::PlaceholderAds::Instance().SetBehaviour(sdk::AdBehaviour::FailLoad);
    Unlock("_initialCharges: 0");
    app->RunSeconds(2);
    EXPECT_FALSE(Tap("StartRage")) << "it would look ready, and do nothing";

    Vinteral::AdService::Instance()->OnCanShowRewardedAdChanged(true);
    EXPECT_TRUE(Tap("StartRage"));
}

TEST_F(Rage, ChargesAreSoldForAdsThatPlay) {
    // The rage button is still locked: the offer itself counts what is held.
    const auto held = [] {
        return Scenes::Find<UIRageModeChargeReward>()
            ->GetNode()
            .FindDescendant("Held")
            ->GetComponent<ui::Text>()
            ->GetText();
    };
    Launch();
    // Fifty is the price of the cheapest upgrade, just enough to unlock the shop.
    OpenShopWith(50);
    EXPECT_EQ(held(), "1");
    ASSERT_TRUE(Tap("ChargeOffer"));
    WatchAd();
    EXPECT_EQ(Prefs::GetInt("RageModeCharges"), 2);
    EXPECT_EQ(held(), "2");
    EXPECT_FALSE(Sees("Rage"));

    sdk::PlaceholderAds::Instance().SetBehaviour(sdk::AdBehaviour::FailShow);
    ASSERT_TRUE(Tap("ChargeOffer"));
    WatchAd();
    // A failed ad is logged and leaves the count at 2, since the charge is granted only for an ad
    // that plays.
    EXPECT_EQ(app->Logged("Failed to show rewarded ad for Rage Mode Charge."), 1);
    EXPECT_EQ(Prefs::GetInt("RageModeCharges"), 2);
}

}  // namespace
}  // namespace Tarvenhold::Pivot
