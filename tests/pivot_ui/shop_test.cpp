/*
 * Drives the stat shop and its tutorial through a running app: the tests launch it, earn coins,
 * tap widgets by name, then compare coins, stats, log lines, open windows and the time scale. The
 * two helpers here reach a stat's buy button and the level on the damage icon; launching, earning
 * and tapping are inherited. A second launch within a test acts as a restart, and saved progress
 * carries over. The numbers rest on damage costing 50 at first and 100 after one level, and speed
 * costing 60.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/input/screen.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/event_aggregator.h"
#include "events/ui_events.h"
#include "model/required_service.h"
#include "model/saving/save_load_manager.h"
#include "model/shop/ui_stat_upgrade_item.h"
#include "pivot/level/upgrade_row.h"
#include "pivot_ui/answering_publisher.h"
#include "pivot_ui/shop/ui_pstats_shop_screen.h"
#include "pivot_ui/shop_fixture.h"
#include "playtest/hand.h"
#include "playtest/onlooker.h"
#include "sdk/offline/placeholder_ads.h"
#include "toolkit/audio/audio_manager_2d.h"

namespace Tarvenhold::Pivot {
namespace {

using namespace engine;
using Oxa::UIEvents;

class StatShop : public test::ShopFixture {
protected:
    // The stat must have a row in the shop, since the result is dereferenced unchecked. Calling
    // clicked() on the button runs its handlers without a tap, even while the button is greyed
    // out.
    static ui::Button& BuyButton(StatType stat) {
        return *Scenes::Find<UIPStatsShopScreen>()->StatItems().ValueOr(stat)->UpgradeButton();
    }
    // Damage is the last child because the row shows MoveSpeed before it. The text counts from 1,
    // so one gained level reads 2.
    std::string DamageIconLevel() {
        return app->Find("Upgrades").Children().back()->GetComponentInChildren<ui::Text>()->GetText();
    }
};
using ShopTutorial = StatShop;

TEST_F(StatShop, SellsLevelsWhileTheGameStandsStill) {
    Launch();
    EXPECT_EQ(app->Logged("[Shop] Contains two upgrades with same stat type: MoveSpeed. Second was removed."), 1);
    OpenShopWith(70);
    EXPECT_EQ(Time::Scale(), 0);

    // 70 - 50 leaves 20 coins, and damage goes from 10 to 15. Speed at 60 is then out of reach, so
    // its button is greyed.
    BuyButton(StatType::Damage).clicked();
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Stat(StatType::Damage), 15);
    EXPECT_EQ(DamageIconLevel(), "2");
    EXPECT_FALSE(BuyButton(StatType::MoveSpeed).Interactable());
    // The next damage level costs 100 against 20 coins. The direct call gets past the button's
    // state and reaches the refusal behind it.
    BuyButton(StatType::Damage).clicked();
    EXPECT_EQ(app->Logged("Not enough money!"), 1);

    int announcements = 0;
    Oxa::EventAggregator::AddListener<OnAvailableUpgrade>(&Player(), [&](const auto&) { ++announcements; });
    ASSERT_TRUE(Tap("CloseShop"));
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StatShop, EveryPurchaseRefusalAndClickIsHeardWhileTheGameStandsStill) {
    const auto playing = [](std::string_view sound) {
        const Handle<AudioClip> clip = Content::Find<AudioClip>("sounds/" + std::string(sound));
        return Oxa::AudioManager2D::Instance().GetSource(clip, Oxa::AudioSettings::Default()).IsPlaying();
    };
    Launch();
    OpenShopWith(120);
    EXPECT_TRUE(playing("window_open"));
    for (int purchase = 0; purchase < 2; ++purchase) {
        // The second lets the previous purchase sound end, so the check after the tap proves a new
        // start and not a leftover.
        app->RunSeconds(1);
        EXPECT_FALSE(playing("purchase"));
        const float coins = Coins();
        ASSERT_TRUE(Tap("Buy"));
        EXPECT_LT(Coins(), coins);
        EXPECT_TRUE(playing("purchase")) << purchase;
    }
    EXPECT_EQ(Time::Scale(), 0);

    // Every row is greyed out now, and a tap on one is refused out loud.
    EXPECT_FALSE(Tap("Buy"));
    // Tap has just refused the greyed button, so the finger goes straight to its position. It must
    // be uncovered, or another widget would get the touch.
    const auto greyed = playtest::Onlooker().Find("Buy");
    ASSERT_TRUE(greyed && !greyed->covered);
    playtest::Hand::Shared().Tap(greyed->position);
    app->RunFrames(3);
    EXPECT_TRUE(playing("denied"));
    EXPECT_EQ(app->Logged("Not enough money!"), 1);
    EXPECT_FALSE(playing("window_close"));
    ASSERT_TRUE(Tap("CloseShop"));
    EXPECT_TRUE(playing("window_close"));
}

TEST_F(StatShop, GrantsOneFreeLevelWhileHiddenAndItsIconSaysSo) {
    Launch();
    const auto iconScale = [this] { return app->Find("Upgrades").Children().back()->LocalScale().x; };
    // Damage 0.9 is too little for a level and leaves 10. Hp is not among the shown stats and
    // makes no icon pop. Damage 3.0 gives one level, not three: 10 becomes 15 and the icon reads
    // 2.
    for (const auto& [stat, value, damage, pops] :
         {std::tuple{StatType::Damage, 0.9F, 10, false}, std::tuple{StatType::Hp, 1.0F, 10, false},
          std::tuple{StatType::Damage, 3.0F, 15, true}}) {
        UIEvents::SendData(Screens::PStatsShop, StatsLayer::StatData{stat, value});
        EXPECT_EQ(Stat(StatType::Damage), damage) << value;
        // Six frames in, the icon is caught in the middle of its pop; a second later it must be
        // back at scale 1.
        app->RunFrames(6);
        EXPECT_EQ(iconScale() != 1, pops) << value;
        app->RunSeconds(1);
        EXPECT_EQ(iconScale(), 1);
    }
    EXPECT_EQ(DamageIconLevel(), "2");
}

TEST_F(StatShop, UnlocksForGoodAtTheFirstAffordablePrice) {
    Launch();
    EXPECT_THAT(RequiredService<IUpgradeRow>().ShownStats(),
                testing::ElementsAre(StatType::MoveSpeed, StatType::Damage));
    // 49 is one coin short of the damage price: the icon takes the tap, but no shop opens. The
    // coin earned next unlocks it.
    Earn(49);
    EXPECT_FALSE(Tap("OpenShop"));
    EXPECT_TRUE(Tap("UpgradeIcon"));
    EXPECT_FALSE(IsOpen(Screens::PStatsShop));

    Earn(1);
    EXPECT_TRUE(IsOpen(Screens::Tutorial_PStatsShop));
    // With the wallet back at 0 and the app restarted, the shop still opens, so the unlock is
    // remembered and not worked out from the coins.
    Earn(-50);
    Launch();
    EXPECT_TRUE(Tap("UpgradeIcon"));
    EXPECT_TRUE(IsOpen(Screens::PStatsShop));
    EXPECT_TRUE(IsOpen(Screens::Tutorial_PStatsShop)) << "unfinished, its tutorial goes on";
}

TEST_F(StatShop, IconsOpenTheShopAfterAProgressResetAndTheRestartThatFollows) {
    Launch();
    Earn(50);
    UIEvents::HideWindow(Screens::Tutorial_PStatsShop);

    // The reset forgets every preference, while the kept shop button stays unlocked and the wallet keeps its coins.
    SaveLoadManager::DeleteSaves();
    RequiredService<SaveLoadManager>().Load();
    HideAllWindows();
    app->LoadScene("Bench");
    ShowGameScreen();
    // The first pass runs in the app that went through the reset, the second after a new launch.
    for (const bool restarted : {false, true}) {
        if (restarted) Launch();
        ASSERT_TRUE(Tap("OpenShop")) << restarted;
        ASSERT_TRUE(Tap("CloseShop")) << restarted;
        EXPECT_TRUE(Tap("UpgradeIcon")) << restarted;
        EXPECT_TRUE(IsOpen(Screens::PStatsShop)) << restarted;
        UIEvents::HideWindow(Screens::PStatsShop);
    }
}

TEST_F(StatShop, PaysOnceForEachAdAndRaisesItsOffer) {
    Launch();
    OpenShopWith(50);
    EXPECT_TRUE(Sees("GET +50"));
    ASSERT_TRUE(Tap("MoneyOffer"));
    WatchAd();
    EXPECT_EQ(Coins(), 100);

    Launch();
    ASSERT_TRUE(Tap("OpenShop"));
    EXPECT_TRUE(Sees("GET +57"));
    // A skipped ad pays nothing: the coins stay at 100 instead of rising to 157.
    sdk::PlaceholderAds::Instance().SetBehaviour(sdk::AdBehaviour::Skip);
    ASSERT_TRUE(Tap("MoneyOffer"));
    WatchAd();
    EXPECT_EQ(Coins(), 100);
}

TEST_F(StatShop, PaysOnceThoughBothTheAdAndThePublisherReportIt) {
    // Put in place before Launch, so the app starts with it. Were both reports paid, the coins
    // would end at 150, not 100.
    sdk::Publisher::Replace(std::make_unique<test::AnsweringPublisher>());
    Launch();
    OpenShopWith(50);
    ASSERT_TRUE(Tap("MoneyOffer"));
    WatchAd();
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(Sees("GET +57"));
}

TEST_F(ShopTutorial, LeadsToTheFirstPurchase) {
    Launch();
    Node& shopButton = app->Find("OpenShop");
    Node& buyButton = BuyButton(StatType::Damage).GetNode();
    // Parents and place are noted before the coins arrive, because the tutorial moves the button
    // it points at under another parent. Slot and row are where the two buttons must return.
    const Node* slot = shopButton.Parent();
    const Node* row = buyButton.Parent();
    const Vec3 place = shopButton.Position();

    Earn(50);
    app->RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_NE(shopButton.Parent(), slot);
    EXPECT_THAT(shopButton.Position(), test::IsNear(place));

    ASSERT_TRUE(Tap("OpenShop"));
    EXPECT_EQ(shopButton.Parent(), slot);
    EXPECT_NE(buyButton.Parent(), row);
    Screen::Resize(1280, 720);
    app->RunFrames(3);
    EXPECT_THAT(app->Find("Finger").Position(), test::IsNear(buyButton.Position(), 33));

    ASSERT_TRUE(Tap("Buy"));
    EXPECT_EQ(Stat(StatType::Damage), 15);
    EXPECT_EQ(buyButton.Parent(), row);
    EXPECT_FALSE(IsOpen(Screens::Tutorial_PStatsShop));
    // The tutorial is over, but the shop is still open and holds the time at 0.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(ShopTutorial, EndsWhenTheShopIsClosedEvenDuringTheSlowdown) {
    Launch();
    Earn(50);
    ASSERT_TRUE(Tap("OpenShop"));
    ASSERT_TRUE(Tap("CloseShop"));
    // No seconds are run between the coins and the closing, so the slowdown may be unfinished. Had
    // it gone on regardless, the scale would not be 1 here.
    app->RunSeconds(2);
    EXPECT_EQ(app->Logged("ShopTutorial is Done!"), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShopTutorial, WaitsOutTheEndOfAStageAndGoesOnWhenTheGameScreenIsBack) {
    // Coins can arrive before or after the windows hide, and in both orders the tutorial has to
    // wait for the game screen.
    for (const bool coinsFirst : {true, false}) {
        // The app is dropped before its saves folder is emptied, so the next launch starts without
        // progress from the last pass.
        app.reset();
        std::filesystem::remove_all(saves.Path());
        std::filesystem::create_directory(saves.Path());
        Launch();
        if (coinsFirst) Earn(50);
        HideAllWindows();
        if (!coinsFirst) Earn(50);
        app->RunSeconds(2);
        EXPECT_EQ(Time::Scale(), 1) << coinsFirst;
        EXPECT_FALSE(IsOpen(Screens::Tutorial_PStatsShop)) << coinsFirst;

        ShowGameScreen();
        app->RunSeconds(1);
        EXPECT_TRUE(IsOpen(Screens::Tutorial_PStatsShop)) << coinsFirst;
        EXPECT_EQ(Time::Scale(), 0) << coinsFirst;
        EXPECT_TRUE(Tap("OpenShop")) << coinsFirst;
        ASSERT_TRUE(Tap("CloseShop")) << coinsFirst;
        app->RunFrames();
        EXPECT_EQ(app->Logged("ShopTutorial is Done!"), 1) << coinsFirst;
    }
}

TEST_F(ShopTutorial, AnOpenShopWithoutTheMoneyForItsUpgradeLeavesTheGameRunningUntilThereIsSome) {
    // As when the preferences outlive a lost save.
    Files::Write(saves.Path() / "prefs.json", R"({"UIPStatsShopButton-isOpen": 1})");
    Launch();
    // Earn adds to the wallet, so the passes stand at 0, 49 and 50 coins, and the last one reaches
    // the damage price.
    for (const float coins : {0.0F, 49.0F, 1.0F}) {
        Earn(coins);
        app->RunSeconds(2);
        EXPECT_EQ(IsOpen(Screens::Tutorial_PStatsShop), Coins() >= 50) << Coins();
        EXPECT_EQ(Time::Scale(), Coins() >= 50 ? 0 : 1) << Coins();
    }
    EXPECT_TRUE(Tap("OpenShop"));
    ASSERT_TRUE(Tap("Buy"));
    EXPECT_EQ(app->Logged("ShopTutorial is Done!"), 1);
}

TEST_F(ShopTutorial, StartsWhenTheShopOpensThoughTheUpgradeItPointsAtIsNotTheCheapest) {
    Launch();
    // A free level, as an eaten enemy can give, makes the damage upgrade cost 100 and speed the cheapest at 60.
    auto& shop = RequiredService<StatsShopContext>();
    ASSERT_TRUE(
        shop.TryUpgrade(Scenes::Find<UIPStatsShopScreen>()->StatItems().ValueOr(StatType::Damage)->Context(), true));
    // 60 pays for speed but not for damage at 100, so the tutorial starts while the upgrade it
    // points at cannot be bought.
    Earn(60);
    app->RunSeconds(2);
    EXPECT_TRUE(IsOpen(Screens::Tutorial_PStatsShop));
    EXPECT_EQ(Time::Scale(), 0);

    ASSERT_TRUE(Tap("OpenShop"));
    BuyButton(StatType::MoveSpeed).clicked();
    EXPECT_EQ(Coins(), 0);
    app->RunFrames(2);
    EXPECT_EQ(app->Logged("ShopTutorial is Done!"), 1) << "any purchase ends it";
}

TEST_F(ShopTutorial, ResumesInItsStageAtTheNextStart) {
    Launch();
    Earn(50);
    app->RunSeconds(1);
    HideAllWindows();

    Launch();
    app->RunSeconds(1);
    EXPECT_TRUE(IsOpen(Screens::Tutorial_PStatsShop));
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Tap("OpenShop"));
    EXPECT_NE(BuyButton(StatType::Damage).GetNode().Parent()->Name(), "Damage");
    ASSERT_TRUE(Tap("Buy"));
    EXPECT_EQ(app->Logged("ShopTutorial is Done!"), 1);

    // Finished, it is not seen again.
    Launch();
    EXPECT_FALSE(IsOpen(Screens::Tutorial_PStatsShop));
    EXPECT_TRUE(Tap("OpenShop"));
}

TEST_F(ShopTutorial, GoesOnHiddenAfterTheMoneyOfferAndEndsWithTheShopOrASpending) {
    for (const bool buys : {false, true}) {
        app.reset();
        std::filesystem::remove_all(saves.Path());
        std::filesystem::create_directory(saves.Path());
        Launch();
        Earn(50);
        ASSERT_TRUE(Tap("OpenShop"));
        Node& buyButton = BuyButton(StatType::Damage).GetNode();
        // Read while the tutorial holds the button, so a different parent later means that the
        // button was handed back.
        const Node* lifted = buyButton.Parent();
        ASSERT_TRUE(Tap("MoneyOffer"));
        EXPECT_FALSE(IsOpen(Screens::Tutorial_PStatsShop)) << buys;
        EXPECT_NE(buyButton.Parent(), lifted) << "the shop keeps its button";
        WatchAd();
        app->RunFrames(3);
        // The coins earned are no spending, and the shop is still open: it neither ends nor comes back.
        EXPECT_FALSE(IsOpen(Screens::Tutorial_PStatsShop)) << buys;
        EXPECT_EQ(app->Logged("ShopTutorial is Done!"), 0) << buys;

        ASSERT_TRUE(Tap(buys ? "Buy" : "CloseShop")) << buys;
        app->RunFrames();
        EXPECT_EQ(app->Logged("ShopTutorial is Done!"), 1) << buys;
        // After a purchase the shop stays open and the time is still held, so the scale is checked
        // for the closing case alone.
        if (!buys) {
            EXPECT_EQ(Time::Scale(), 1);
        }

        // Finished, it does not come back with the game screen.
        HideAllWindows();
        ShowGameScreen();
        app->RunFrames(3);
        EXPECT_FALSE(IsOpen(Screens::Tutorial_PStatsShop)) << buys;
    }
}

TEST_F(ShopTutorial, LeavesTheShopButtonInPlaceWhenItResumes) {
    Launch();
    Earn(50);
    ASSERT_TRUE(Tap("OpenShop"));

    // The restart comes in the middle of the buying step and finds the shop closed. The tutorial
    // then ends by itself and leaves the game running.
    Launch();
    app->RunSeconds(2);
    EXPECT_EQ(app->Logged("ShopTutorial is Done!"), 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Tap("OpenShop"));
}

}  // namespace
}  // namespace Tarvenhold::Pivot
