/*
 * Drives the game's windows, bars and notices in a launched app and checks them by what can be
 * seen on screen, heard, or found in the log. A test sets up its state through the model or by
 * moving the creature, lets frames or seconds pass so that slides, fades and timers can run, and
 * then reads the result. The elapsed time is therefore part of the expectation: many checks hold
 * only just before or just after a window has finished moving. Settings are edited in place on the
 * running game, and boosters are reached through the yard's pad.
 */
#include "classic/screens.h"
#include "classic/boosters/ad_booster_place.h"
#include "classic/boosters/ui_booster_view.h"
#include "classic/scene/tarven_scene_ctrl.h"
#include "classic_fixture.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/flat_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/keep_clear.h"
#include "events/ui_events.h"
#include "model/boosters/ad_booster_component.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "playtest/ear.h"
#include "playtest/onlooker.h"

namespace test {
namespace {

using namespace engine;
using namespace Tarvenhold;
using namespace Tarvenhold::Classic;
using testing::HasSubstr;
using testing::Not;

class ClassicScreens : public ClassicFixture {
protected:
    // A window counts as open until it has finished sliding out, so tests wait about half a second
    // before expecting false.
    static bool IsOpen(Screens screen) { return Oxa::UIEvents::IsWindowOpen(screen); }
    ADBoosterPlace& Pad() { return app->Get<ADBoosterPlace>("YardPad"); }

    /// Makes the yard's booster this one, and steps on it.
    void VisitBooster(const BoostData& boost) {
        // Rewrites the booster already on the pad, so there must be one: after an ad has used it
        // up, this would go through a null pointer.
        Pad().Booster()->Init(boost);
        StepTo(Pad().GetNode().Position());
        app->RunSeconds(0.5F);
    }

    // The percentage is a fraction: 0.35 multiplies the speed by 1.35 and reads as 35%. The time
    // is shown in whole seconds, so 8.5 reads as 8.
    const BoostData haste{StatType::MoveSpeed, StatLayerType::Percent, 0.35F, 8.5F, nullptr};
};

TEST_F(ClassicScreens, ABoostIsOfferedTakenListedAndRunsOut) {
    Launch();
    const float speed = Stat(StatType::MoveSpeed);
    VisitBooster(haste);
    EXPECT_TRUE(Sees("Increase by 35% for 8 seconds"));

    // Walking off the pad turns the offer down but leaves the booster there, which is why it can
    // be visited again below.
    StepTo({});
    EXPECT_TRUE(IsOpen(Screens::ADBoosterOffser)) << "it is still sliding out";
    app->RunSeconds(0.5F);
    EXPECT_FALSE(IsOpen(Screens::ADBoosterOffser));

    VisitBooster(haste);
    // The wait starts once the ad's result is logged, so about 7.5 of the 8.5 seconds are left and
    // the timer reads 0:07.
    Do("tap WatchForBoost\nawait ADBoosterPlace HandleADResult. Success: True\nwait 1");
    EXPECT_EQ(app->Logged("rewarded REWARD_GAME_TEMP_STAT_BOOST"), 1);
    EXPECT_FLOAT_EQ(Stat(StatType::MoveSpeed), speed * 1.35F);
    EXPECT_TRUE(Sees("0:07"));
    EXPECT_FALSE(Pad().Booster() || IsOpen(Screens::ADBoosterOffser));

    // Its last fraction of a second runs with no timer, rather than one that reads 0:00.
    ASSERT_TRUE(app->RunUntil(
        [] {
            const auto* view = Scenes::Find<UIBoosterView>();
            return !view || !view->GetNode().IsActive();
        },
        8));
    // The speed is still raised when the timer has gone, which shows that the timer hides before
    // the boost ends and not because of it.
    EXPECT_FLOAT_EQ(Stat(StatType::MoveSpeed), speed * 1.35F);
    EXPECT_FALSE(Sees("0:00"));
    app->RunSeconds(8);
    EXPECT_EQ(Stat(StatType::MoveSpeed), speed);
    EXPECT_FALSE(Scenes::Find<UIBoosterView>());
}

TEST_F(ClassicScreens, ABoostCardStillSlidingInTakesATapWhereItWasSeen) {
    // An arbitrary id; the press and the release must share it to count as one finger.
    constexpr int kFinger = 7;
    Launch();
    Pad().Booster()->Init(haste);
    StepTo(Pad().GetNode().Position());
    ASSERT_TRUE(app->RunUntil([] { return IsOpen(Screens::ADBoosterOffser); }, 2));
    // Long enough for the card to show, but short of the half second that other tests allow it to
    // settle.
    app->RunSeconds(0.15F);
    const auto button = playtest::Onlooker().Find("WatchForBoost");
    ASSERT_TRUE(button && button->usable && !button->covered);
    // Press and release both use the place where the button was seen at 0.15 seconds, while the
    // card slides on for another 0.3 seconds between them.
    InputFeed::PointerDown(kFinger, button->position);
    app->RunSeconds(0.3F);
    InputFeed::PointerUp(kFinger, button->position);
    app->RunSeconds(0.5F);
    EXPECT_EQ(app->Logged("rewarded REWARD_GAME_TEMP_STAT_BOOST"), 1);
}

TEST_F(ClassicScreens, ABoosterFadesWhileTheCreatureStandsOnItsPadAndReturnsWhenItLeaves) {
    Launch();
    ASSERT_TRUE(Pad().Booster());
    // This refers to a component inside the booster's own node, so the pad's booster is asserted
    // again before each later read that follows a move off the pad.
    const auto& fade = *Pad().Booster()->GetNode().FindDescendant("Mark")->GetComponent<ui::FadeWhenCovering>();
    EXPECT_FLOAT_EQ(fade.Alpha(), 1);
    VisitBooster(haste);
    EXPECT_LT(fade.Alpha(), 0.1F);

    // Just off the pad the creature is clear of the icon, though not of the wide halo round it.
    StepTo(Pad().GetNode().Position() + Vec3(-1.8F, 0, 0));
    app->RunSeconds(0.5F);
    ASSERT_TRUE(Pad().Booster());
    EXPECT_FLOAT_EQ(fade.Alpha(), 1);

    StepTo(Pad().GetNode().Position() + Vec3(-3, 0, 1.5F));
    app->RunSeconds(0.5F);
    ASSERT_TRUE(Pad().Booster());
    EXPECT_FLOAT_EQ(fade.Alpha(), 1);
}

TEST_F(ClassicScreens, ASignInTheWorldFadesBeneathTheBoostCardAndReturnsWhenItCloses) {
    Launch();
    VisitBooster(haste);
    ASSERT_TRUE(IsOpen(Screens::ADBoosterOffser));
    Node& sign = *app->Find("PastureGate").FindDescendant("Requirement");
    const auto& fade = *sign.GetComponent<ui::FadeWhenCovering>();
    const Camera& camera = *Camera::Main();
    const ui::Area card = ui::ScreenAreaOf(*app->Find("WatchForBoost").Parent());
    // The sign keeps its own depth from the camera and is moved only across the view, to the
    // middle of the card. Dividing by the screen's size turns the card's centre into the 0 to 1
    // range that the viewport call takes.
    const float depth = camera.WorldToViewportPoint(sign.Position()).z;
    sign.SetPosition(camera.ViewportToWorldPoint(Vec3(card.Center() / Screen::Size(), depth)));
    app->RunSeconds(0.5F);
    EXPECT_LT(fade.Alpha(), 0.5F);

    Do("tap CloseOffer\nwait 0.6");
    EXPECT_FALSE(IsOpen(Screens::ADBoosterOffser));
    EXPECT_FLOAT_EQ(fade.Alpha(), 1);
}

TEST_F(ClassicScreens, AFailedAdCostsTheBoosterAndShowsANoticeThatGoesByItself) {
    Launch();
    VisitBooster(haste);
    Do("ads fail-load\ntap WatchForBoost\nawait Success: False");
    // Raises the click directly instead of tapping, so a second click surely reaches the button's
    // handler while the card is leaving. The count of one request below shows that it was ignored.
    app->Get<ui::Button>("WatchForBoost").clicked();
    app->RunSeconds(0.5F);
    EXPECT_EQ(app->Logged("rewarded REWARD_GAME_TEMP_STAT_BOOST"), 1) << "the offer was already sliding out";
    EXPECT_TRUE(IsOpen(Screens::NoAds));
    // The booster is spent although no boost was given.
    EXPECT_FALSE(Pad().Booster() || Game().GetBoostersContext().IsActive(haste));
    app->RunSeconds(0.8F);
    EXPECT_FALSE(IsOpen(Screens::NoAds));
}

TEST_F(ClassicScreens, ABoostThatTheShopDoesNotSellHasATimerWithoutAnIcon) {
    Launch();
    // 75.9 seconds read as 1:15, since the fraction is dropped; a second later 74.9 read as 1:14.
    const BoostData vigour{StatType::Hp, StatLayerType::Base, 50, 75.9F, nullptr};
    Game().GetBoostersContext().AddBoost(vigour);
    EXPECT_TRUE(Sees("1:15") && Sees("150"));
    EXPECT_FALSE(
        Scenes::Find<UIBoosterView>()->GetNode().FindDescendant("Icon")->GetComponent<ui::Image>()->GetSprite());
    app->RunSeconds(1);
    EXPECT_TRUE(Sees("1:14"));
}

TEST_F(ClassicScreens, BoostersSurviveHavingNoPlaceOrNoPreset) {
    Launch({{"Placeless.yaml", "components: [ADBoostersCtrl]"}});
    // Held by reference, so the changes below reach the controllers that are already running.
    StatsTimeBoosts& settings = Game().ADsSettings().statsTimeBoosts;
    for (const bool close : {true, false}) {
        settings.spawnCloseToPlayer = close;
        app->Spawn("Placeless");
        app->RunFrames(3);
    }
    // The one left is the yard's own: neither spawned controller, having no place, added another.
    EXPECT_EQ(Scenes::FindAll<ADBoosterComponent>().size(), 1U);

    for (BoostData& boost : settings.boosts) boost.boosterPrefab = nullptr;
    // The upper end of the delay range is the longest wait for the next attempt to place a
    // booster.
    ASSERT_TRUE(app->RunUntil([&] { return app->Logged("No ADbooster prefab") == 1; }, settings.showAdDelayRange.y));
    EXPECT_FALSE(Pad().Booster()) << "its time on the pad is over";
    settings.boosts.clear();
    EXPECT_TRUE(app->RunUntil([&] { return app->Logged("No Stats Presets in AD Boosters.") == 1; },
                              settings.showAdDelayRange.y));
}

TEST_F(ClassicScreens, TheMoneyOfferGrowsWithSpendingPaysAndLapses) {
    Launch();
    // Both ranges have equal ends, which leaves no chance in the timing: hidden for 2 seconds,
    // then shown for 5.
    Game().ADsSettings().autoGameReward = {Vec2(5), Vec2(2), 0.1F, 0.2F, 50};
    // Earning and withdrawing the same sum leaves no coins but 1000 on the spending total, so the
    // balance checked later is the payout alone.
    Earn(1000);
    Game().GetCurrencies().Withdraw(CurrencyType::Soft, 1000);
    // Reopening the game screen starts the offer's wait afresh under the settings just replaced.
    RequestHide(Screens::GameScreen);
    RequestShow(Screens::GameScreen);
    const Node& offer = app->Find("WatchForMoney");
    EXPECT_FALSE(offer.IsActive());

    Do("wait 2.1\ntap WatchForMoney\nawait UIAutoGameReward HandleADResult. Success: True");
    // The middle value is 0.1 of the 1000 spent plus 50, and the tolerance is 0.2 of that 150.
    EXPECT_NEAR(Coins(), 150, 30);
    EXPECT_FALSE(offer.IsActive());
    // Counted from the payout, 2 seconds hidden and 5 shown end at 7: the offer is still up at 6.8
    // and gone at 7.2.
    app->RunSeconds(6.8F);
    EXPECT_TRUE(offer.IsActive());
    app->RunSeconds(0.4F);
    EXPECT_FALSE(offer.IsActive());
}

TEST_F(ClassicScreens, TheShopIsPointedOutAtTheFirstMoneyAndSells) {
    Launch();
    // Visiting the shop with no money must not use up the tutorial.
    Do("tap OpenShop\nwait 0.1\ntap CloseShop\nwait 0.1");
    EXPECT_EQ(app->Logged("FirstBuyTutorial is Done!"), 0);

    const StatUpgradeData& first = Game().PStatShop().upgradeStats.front();
    const float before = Stat(first.stat);
    const Node& mark = app->Find("UpgradeMark");
    // One coin short of the first upgrade's price: the hint already shows, but the mark waits
    // until the price can be paid.
    Earn(first.costFormula.GetValue(0) - 1);
    EXPECT_TRUE(Sees("Upgrade!"));
    EXPECT_FALSE(mark.IsActive());
    Earn(1);
    EXPECT_TRUE(mark.IsActive());

    Do("tap OpenShop\nawait FirstBuyTutorial is Done!\nwait 0.1\ntap Buy\nwait 0.1\ntap CloseShop\nwait 0.1");
    EXPECT_GT(Stat(first.stat), before);
    // Exactly the price was earned, so an empty balance shows that one upgrade was bought at its
    // first cost.
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Sees("Upgrade!") || mark.IsActive() || IsOpen(Screens::PStatsShop));
}

TEST_F(ClassicScreens, AShopTutorialWithoutItsHintSaysSoAndStillEnds) {
    // Only the name is given, so the tutorial starts with its hint unset.
    Launch({{"BareShopTutorial.yaml", "components: [Classic.FirstBuyInShopTutorial: {tutorName: BareShopTutorial}]"}});
    app->Spawn("BareShopTutorial");
    EXPECT_EQ(app->Logged("BareShopTutorial has no hint to show"), 1);
    Earn(1);
    Do("tap OpenShop\nawait BareShopTutorial is Done!");
    EXPECT_EQ(app->Logged("[exception]"), 0);
}

TEST_F(ClassicScreens, TheBarsShowAFullCargoAndTheLastLevel) {
    Launch();
    // The notice of a full cargo is heard when it shows, and not when the game screen is first built.
    EXPECT_THAT(playtest::Ear::Shared().TakeHeard(), Not(HasSubstr("denied")));
    PlayerStore& store = *Model().store;
    // Stops a quarter short, so that the next quarter brings the cargo exactly to its limit.
    store.AddStoredSize(store.MaxStoreSize() - 0.25F);
    EXPECT_FALSE(Sees("Cargo is Full"));
    store.AddStoredSize(0.25F);
    EXPECT_TRUE(Sees("Cargo is Full"));

    // Raises the event by hand, so no reward has to be refused first.
    store.InvokeNoSpaceEvent();
    EXPECT_TRUE(app->Find("NoSpace").IsActive());
    // The notice is active at once, but its sound is heard only after a frame has run. The earlier
    // take emptied what the launch had made heard, so this one is new.
    app->RunFrames(1);
    EXPECT_THAT(playtest::Ear::Shared().TakeHeard(), HasSubstr("denied"));
    app->RunSeconds(2);
    EXPECT_FALSE(app->Find("NoSpace").IsActive());

    // The last level is one above MaxLevel(), and there the bar stays full.
    const int last = Model().playerLevel->MaxLevel() + 1;
    ReachLevel(last);
    EXPECT_TRUE(Sees(std::to_string(last)));
    EXPECT_EQ(app->Find("Experience").FindDescendant("Fill")->GetComponent<ui::Image>()->FillAmount(), 1);
}

TEST_F(ClassicScreens, TheNoRoomNoticeLiesOnNoCounterAndWhereverTheGuideArrowPoints) {
    Launch();
    // The widest ring the arrow goes round: every boost running, and reach a whole metre up on top.
    std::vector<BoostData> boosts = Game().ADsSettings().statsTimeBoosts.boosts;
    // Added to a copy of the list, so the game's own settings keep their boosts.
    boosts.push_back({StatType::AtkRadius, StatLayerType::Base, 1, 60, nullptr});
    for (const BoostData& boost : boosts) Game().GetBoostersContext().AddBoost(boost);
    Model().store->InvokeNoSpaceEvent();
    app->RunSeconds(0.3F);

    Node& notice = app->Find("NoSpace");
    ASSERT_TRUE(notice.IsActive());
    // Measured once and used for all the checks below, as only the converter is moved after this.
    const ui::Area area = ui::ScreenAreaOf(notice);
    std::vector<Node*> timers;
    for (UIBoosterView* view : Scenes::FindAll<UIBoosterView>()) timers.push_back(&view->GetNode());
    // Keeps the overlap loop from passing merely because no timers were found.
    EXPECT_GE(timers.size(), 3U);
    for (Node* timer : timers) EXPECT_TRUE(area.Overlap(ui::ScreenAreaOf(*timer)).IsEmpty()) << "a boost's timer";
    for (const ui::KeepClear* kept : ui::KeepClear::All()) {
        const std::optional<ui::Area> counter = kept->ScreenArea();
        // The notice is in this list too and would overlap itself; entries that have no area at
        // the moment are passed over.
        if (&kept->GetNode() != &notice && counter) {
            EXPECT_TRUE(area.Overlap(*counter).IsEmpty()) << kept->GetNode().Name();
        }
    }

    Node& converter = app->Find("Converter");
    const Camera& camera = *Camera::Main();
    std::vector<FlatRenderer*> arrow;
    Player().GetNode().FindDescendant("Arrow")->CollectComponentsInChildren<FlatRenderer>(arrow);
    for (int eighth = 0; eighth < 8; ++eighth) {
        const float angle = glm::radians(45.0F * static_cast<float>(eighth));
        // Places the target 12 metres away in steps of 45 degrees: step 0 lies along z, step 2
        // along x. The frames after it let the arrow turn.
        converter.SetPosition(Player().GetNode().Position() + Vec3(std::sin(angle), 0, std::cos(angle)) * 12.0F);
        app->RunFrames(2);
        for (const FlatRenderer* flat : arrow) {
            ASSERT_TRUE(flat->IsActiveAndEnabled());
            const Bounds box = flat->WorldBounds();
            // Starts inside out, so the first corner sets both ends and the later ones widen the
            // area.
            ui::Area seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            for (const float x : {-1.0F, 1.0F}) {
                for (const float z : {-1.0F, 1.0F}) {
                    // The arrow lies flat, so four corners at its middle height are enough.
                    // Multiplying by the screen's size puts them in the units of the notice's
                    // area.
                    const Vec2 at = Vec2(camera.WorldToViewportPoint(box.center + box.extents * Vec3(x, 0, z)));
                    seen = {glm::min(seen.min, at * Screen::Size()), glm::max(seen.max, at * Screen::Size())};
                }
            }
            EXPECT_TRUE(area.Overlap(seen).IsEmpty()) << "pointing " << 45 * eighth << " degrees round";
        }
    }
}

TEST_F(ClassicScreens, EndingTheLevelClosesItsWindowsAndPlaysItAgain) {
    Launch();
    // Drops the launch's own lines, so the level start counted at the end belongs to the replay.
    app->TakeLog();
    Scenes::Find<TarvenSceneCtrl>()->EndGame(CorvelFramework::EndModuleType::Pass);
    app->RunFrames();
    EXPECT_FALSE(IsOpen(Screens::GameScreen));
    EXPECT_FALSE(IsOpen(Screens::PlayerInput));
    // Nothing here asks for the screen again: ending the level must itself lead to the next start.
    ASSERT_TRUE(app->RunUntil([] { return IsOpen(Screens::GameScreen); }));
    EXPECT_EQ(app->Logged("level-started"), 1);
}

}  // namespace
}  // namespace test
