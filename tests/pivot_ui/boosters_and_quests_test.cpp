/*
 * Plays the whole game through its first stage to check boosters, their offer card and panel,
 * quests, pens and the joystick hint. Each test starts with a freshly launched app, moves the
 * player by hand or by a playtest script, and then looks at open windows, visible labels, stats
 * and prefs. Launching again replaces the app but keeps the save folder, which is how restarts are
 * tested.
 */
#include <optional>

#include "app/types.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/geometry.h"
#include "engine/ui/keep_clear.h"
#include "events/ui_events.h"
#include "model/economy/packs.h"
#include "model/required_service.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/interactive/boosters_group.h"
#include "pivot/interactive/inventory.h"
#include "pivot/interactive/stat_booster.h"
#include "pivot/player/player_ctrl.h"
#include "pivot/screens.h"
#include "pivot/world_ui/ui_arrow_to_point.h"
#include "pivot_ui/boosters/ui_booster_offer_screen.h"
#include "pivot_ui/boosters/ui_boosters_panel.h"
#include "playtest/onlooker.h"
#include "playtest/script.h"
#include "services/ads/ad_service.h"
#include "support/test_app.h"

namespace Tarvenhold::Pivot {
namespace {

using namespace engine;
using Oxa::UIEvents;

// Errand1 is saved by default, while Errand2 turns saving off. BareOffer is the ordinary offer
// card without its event hub, and BareWindows is a window manager that shows that card.
constexpr const char* kBench = R"(
entries:
  Errand1:
    components: [GoToPointQuest: {questNameID: first, questInfo: {desc: Errand1}, arrowToPoint: ., closingCollider: Errand1Goal}]
    children: [name: Errand1Goal]
  Errand2:
    components: [GoToPointQuest: {questNameID: second, isSaveLoad: false, questInfo: {desc: Errand2}, closingCollider: Errand2Goal}]
    children: [name: Errand2Goal]
  BareOffer: {base: /pivot/ui/boosters/Offer, remove: [LESAggregator]}
  BareWindows:
    components: [UIManagerVossel: {useUIEvents: true, prefabs: [{type: BoosterOffer, prefab: /bench/BareOffer}]}]
)";

/// The whole game, in its first stage.
class Errands : public testing::Test {
protected:
    Errands() { Launch(); }

    /// Calling it again is a restart.
    void Launch() {
        // Replaces any earlier app, so references into the old one are dead after a restart.
        app.emplace(test::TestApp::Setup{
            {app::RegisterGameTypes}, {{"bench.yaml", kBench}}, test::ContentFolder(), saves.Path(), 1});
        app->LoadScene("PivotBoot");
        ASSERT_TRUE(app->RunUntil([] { return UIEvents::IsWindowOpen(Screens::GameScreen); }, 30));
        app->RunSeconds(3);
    }

    void Play(std::string_view script) {
        playtest::Session session(app->GetApplication());
        playtest::Script(script).Run(session);
    }

    /// Without tentacles it eats nothing on the way.
    void StandAt(Vec3 position) {
        // The player stays in god mode until a test turns it off. A Percent of -1 takes away 100%
        // of the tentacles, and the change has to be announced before it counts. The half second
        // at the end gives the pads time to notice the player.
        RequiredService<PlayerCtrl>().IsGodMode = true;
        Stats().DebugStatsLayer->Set(StatLayerType::Percent, StatType::TentaclesCount, -1);
        Stats().DebugStatsLayer->InvokeStatsChanged();
        RequiredService<PlayerCtrl>().GetNode().SetPosition(position);
        app->RunSeconds(0.5F);
    }
    void StepOn(std::string_view name) { StandAt(Booster(name).GetNode().Position()); }

    /// Not the copy that a later ground holds ready.
    static StatBooster& Booster(std::string_view name) {
        return *Scenes::Find<BoostersGroup>()->GetNode().FindDescendant(name)->GetComponent<StatBooster>();
    }

    static PlayerVosselContext& Stats() { return RequiredService<PlayerVosselContext>(); }
    static float Speed() { return Stats().statsComparer[StatType::MoveSpeed]; }
    // A label has to match in full; a part of it isn't enough.
    static bool Sees(std::string_view label) { return std::ranges::count(playtest::Onlooker().Labels(), label) > 0; }
    static bool IsOffered() { return UIEvents::IsWindowOpen(Screens::BoosterOffer); }

    // Declared before the app, so that it is destroyed after it and the app can still reach its
    // saves while closing.
    test::TemporaryFolder saves;
    std::optional<test::TestApp> app;
};

TEST_F(Errands, TheFirstBoosterIsFreeAndHidesItsGroupUntilItRespawns) {
    const float speed = Speed();
    StepOn("SpeedBooster");
    Play("tap FreeBooster\nwait 0.5");
    EXPECT_FALSE(IsOffered());
    EXPECT_GT(Speed(), speed);
    // Taking one booster hides the other one of its group too.
    EXPECT_FALSE(Booster("BiteBooster").GetNode().IsActive());
    EXPECT_EQ(Scenes::FindAll<UIBoosterPanelItem>().size(), 1U);
    EXPECT_TRUE(Sees("0:30"));

    // Away from the pads the boost has to run out within 30 seconds, while the booster itself
    // isn't back yet. After 40 more it must be, so it returns some time between the two checks.
    StandAt({});
    app->RunSeconds(30);
    EXPECT_EQ(Speed(), speed);
    EXPECT_TRUE(Scenes::FindAll<UIBoosterPanelItem>().empty());
    EXPECT_FALSE(Booster("SpeedBooster").IsReadyToPickUp());

    app->RunSeconds(40);
    EXPECT_TRUE(Booster("BiteBooster").GetNode().IsActive());
    StepOn("SpeedBooster");
    EXPECT_TRUE(IsOffered());
    // The free offer is used up, so the next card no longer shows it.
    EXPECT_FALSE(Sees("Free"));
}

TEST_F(Errands, ALaterBoosterTakesAFinishedAdAndItsBoostEndsWithIt) {
    const float speed = Speed();
    StepOn("SpeedBooster");
    // Walking off closes the card without a choice, and yet the free offer is spent: the next card
    // has the ad button.
    StandAt({});
    EXPECT_FALSE(IsOffered());

    StepOn("SpeedBooster");
    // No ad to show: the claim is greyed and a tap on it does nothing, until one is ready.
    Vinteral::AdService::Instance()->OnCanShowRewardedAdChanged(false);
    EXPECT_FALSE(app->Get<ui::Button>("AdBooster").Interactable());
    Vinteral::AdService::Instance()->OnCanShowRewardedAdChanged(true);
    EXPECT_TRUE(app->Get<ui::Button>("AdBooster").Interactable());
    // A skipped ad earns nothing, and the card stays open for another try.
    Play("ads skip\ntap AdBooster\nwait 5");
    EXPECT_TRUE(IsOffered());
    EXPECT_EQ(Speed(), speed);

    Play("ads ok\ntap AdBooster\nawait Rewarded_Received:booster-reward\nwait 1");
    EXPECT_FALSE(IsOffered());
    EXPECT_GT(Speed(), speed);

    // The boost belongs to its booster, so destroying that takes back the speed and removes the
    // panel's item.
    Booster("SpeedBooster").GetNode().Destroy();
    app->RunFrames(2);
    EXPECT_EQ(Speed(), speed);
    EXPECT_TRUE(Scenes::FindAll<UIBoosterPanelItem>().empty());
}

TEST_F(Errands, ABoosterTouchedAgainWhileItsCardClosesOffersACardThatWorks) {
    const float speed = Speed();
    StepOn("SpeedBooster");
    ASSERT_TRUE(Sees("Free"));
    Node& player = RequiredService<PlayerCtrl>().GetNode();
    const Vec3 pad = player.Position();
    // Moves the node directly because StandAt would run half a second, long enough for the card to
    // finish closing. After four frames it is still on its way out when the player returns.
    player.SetPosition({});
    app->RunFrames(4);
    player.SetPosition(pad);
    app->RunSeconds(1);
    ASSERT_TRUE(IsOffered());
    Play("tap AdBooster\nawait Rewarded_Received:booster-reward\nwait 1");
    EXPECT_GT(Speed(), speed);
}

// The game goes on behind the card, so the creature on the pad has to stay in sight, grown to the end of its stage too.
TEST_F(Errands, ABoostersCardLeavesTheCreatureOnItsPadInSight) {
    PlayerCtrl& player = RequiredService<PlayerCtrl>();
    for (const float grown : {0.0F, 0.95F}) {
        // The first pass adds nothing; the second brings the experience to 95% of what the level
        // needs, the largest the creature gets without levelling up.
        player.AddExp_Debug(grown * Stats().playerLevelCtrl->MaxExp());
        StepOn("SpeedBooster");
        app->RunSeconds(1);
        ASSERT_TRUE(IsOffered()) << grown;
        const auto creature = player.GetNode().FindDescendant("Turning")->GetComponent<ui::KeepClear>()->ScreenArea();
        const ui::Area card =
            ui::ScreenAreaOf(*Scenes::Find<UIBoosterOfferScreen>()->GetNode().FindDescendant("Panel"));
        // The area is optional, so it has to be there before it is dereferenced below.
        ASSERT_TRUE(creature);
        EXPECT_TRUE(card.Overlap(*creature).IsEmpty()) << grown;
        // Leaves the pad so that the card closes and the next pass opens a new one.
        StandAt({});
        app->RunSeconds(1);
    }
}

TEST_F(Errands, AnOfferWindowWithoutAHubAnswersOnceAndHides) {
    app->Spawn("bench/BareWindows");
    app->RunFrames(2);
    std::vector<bool> answers;
    UIEvents::ShowWindow(Screens::BoosterOffer,
                         BoosterOfferRequest{.requestResultCallback = [&](bool answer) { answers.push_back(answer); }});
    ASSERT_TRUE(IsOffered());
    // Hiding the window without a choice counts as a refusal. The list must hold exactly one
    // false, so the callback may neither be left out nor run twice.
    UIEvents::HideWindow(Screens::BoosterOffer);
    EXPECT_FALSE(IsOffered());
    EXPECT_THAT(answers, testing::ElementsAre(false));
}

TEST_F(Errands, ThePanelShowsAStatThatIsNotOnSaleAndSurvivesACleanUp) {
    // 3675 seconds are 61 minutes and 15 seconds; the label expected below shows the minutes past
    // the hour.
    const BoosterState state{1, true, StatType::Capacity, 4000, 3675};
    for (int i = 0; i < 2; ++i) {
        UIEvents::SendData(Screens::GameScreen, state);
        app->RunFrames();
        EXPECT_TRUE(Sees("1:15"));
        // Takes the item away behind the panel's back. The second pass sends the same ID again,
        // and the panel has to show it anew instead of holding on to the returned item.
        Oxa::ItemsPool<UIBoosterPanelItem>::Instance().ReturnAllToPool();
    }
    // Ends a booster whose item is already back in the pool, which must do no harm.
    UIEvents::SendData(Screens::GameScreen, BoosterState{.instanceID = 1});
}

TEST_F(Errands, ABoostersTimerLeavesTheScreenRatherThanRead0_00) {
    struct Case {
        float timeLeft;
        const char* label;
        bool shown;
    };
    // Seconds are cut, so 2.5 reads 0:02. From 0.4 the label would read 0:00, and the item must be
    // gone by then. The same ID 7 is used throughout, so one booster is updated rather than
    // several added.
    for (const auto& [timeLeft, label, shown] :
         {Case{2.5F, "0:02", true}, Case{1, "0:01", true}, Case{0.4F, "0:00", false}, Case{0.01F, "0:00", false}}) {
        SCOPED_TRACE(timeLeft);
        UIEvents::SendData(Screens::GameScreen, BoosterState{7, true, StatType::MoveSpeed, 30, timeLeft});
        app->RunFrames();
        EXPECT_EQ(Sees(label), shown);
    }
    UIEvents::SendData(Screens::GameScreen, BoosterState{.instanceID = 7});
    app->RunFrames();
    EXPECT_TRUE(Scenes::FindAll<UIBoosterPanelItem>().empty());
}

TEST_F(Errands, TheBarTeachesTheJoystickOnce) {
    EXPECT_TRUE(Sees("Drag anywhere to move"));
    Play("stick 1 0\nwait 0.1\nstick off");
    EXPECT_TRUE(Sees("Eat small things to grow"));
    // The hint's progress is saved, so after a restart the joystick isn't taught again.
    Launch();
    EXPECT_TRUE(Sees("Eat small things to grow"));
}

TEST_F(Errands, QuestsTakeTurnsAndOnlySavedOnesStayDone) {
    app->Spawn("bench/Errand1");
    app->RunFrames(2);
    // Errand1 names itself as the arrow's target, and being first it holds the turn while Errand2
    // waits.
    EXPECT_EQ(RequiredService<UIArrowToPoint>().TargetTransform(), &app->Find("Errand1"));
    app->Spawn("bench/Errand2");
    for (const std::string name : {"Errand1", "Errand2"}) {
        app->RunFrames(2);
        EXPECT_TRUE(Sees(name));
        // Switching off the closing collider completes the quest and passes the turn on.
        app->Find(name + "Goal").SetActive(false);
    }
    app->RunFrames(2);
    EXPECT_FALSE(Sees("Errand2"));
    // Both quests write their key when done. What differs is the restart below: Errand1 is skipped
    // as done, while Errand2 comes up again in spite of its key.
    EXPECT_EQ(Prefs::GetInt("first") + Prefs::GetInt("second"), 2);

    Launch();
    app->Spawn("bench/Errand1");
    app->Spawn("bench/Errand2");
    app->RunFrames(2);
    EXPECT_TRUE(Sees("Errand2"));
}

TEST_F(Errands, QuestsThatAreDestroyedOrLoseTheirSceneAreDroppedUndone) {
    app->Spawn("bench/Errand1");
    app->Spawn("bench/Errand2").KeepAcrossScenes();  // as one on a pooled edible is
    app->RunFrames(2);
    // Destroying the quest whose turn it is must not block the one behind it.
    app->Find("Errand1").Destroy();
    app->RunFrames(3);
    EXPECT_TRUE(Sees("Errand2"));

    // Raises the unload event by hand while the scene stays loaded. Errand2 is still alive, so it
    // is the event alone that has to drop it, and its goal switched off afterwards may no longer
    // complete it.
    Scenes::Unloaded()(Scenes::Current());
    app->Find("Errand2Goal").SetActive(false);
    app->RunFrames(2);
    EXPECT_FALSE(Sees("Errand2"));
    EXPECT_FALSE(Prefs::HasKey("first") || Prefs::HasKey("second"));
}

TEST_F(Errands, AfterARestartTheGateIsOpenAndTheKeyIsNotHandedOutAgain) {
    // The bot plays until the gate's action is logged, which leaves the key used and the quest
    // done in the saves.
    Play("play-until Performing action for object 1\nwait 0.2");
    EXPECT_EQ(Prefs::GetInt("quest-key-bug"), 1);
    EXPECT_FALSE(RequiredService<UIArrowToPoint>().TargetTransform());
    ASSERT_EQ(Stats().StoredLevel(), 1);

    Launch();
    const Node& pen = app->Find("KeyPen");
    EXPECT_FALSE(pen.FindDescendant("Bar")->IsActive());
    EXPECT_FALSE(pen.FindDescendant("Shut")->IsActive());
    // The leaf must stand wide open right after loading, without the key being used a second time.
    EXPECT_GT(Angle(pen.FindDescendant("LeftLeaf")->LocalRotation(), Quat()), 80);
    // The relaunched app has its own log, so these counts cover the restart and not the run before
    // it.
    EXPECT_EQ(app->Logged("Remaining: 0"), 1);
    EXPECT_EQ(app->Logged("KEYITEM ASSIGNMENT"), 0);
}

TEST_F(Errands, TheOtherPensOpenForWhatTheirSignsAskAndThornsHurt) {
    StandAt({});
    // Gives the player a level, coins, wood and a map up front, so that the pens can open merely
    // because the player is near.
    Stats().playerLevelCtrl->SetLevel(1);
    CurrencyPackEx::Transfer({CurrencyType::Soft, 25});
    GameplayResourcePackEx::Transfer({GameplayResourceType::Wood, 6});
    RequiredService<Inventory>().AddItem(KeyItemType::Map, 1);
    for (const std::string name : {"LevelPen", "WoodPen", "TollPen"}) {
        Node& pen = app->Spawn("pivot/interactive/gates/" + name);
        pen.SetPosition({0, 0, 4.5F});
        app->RunSeconds(2);
        EXPECT_FALSE(pen.FindDescendant("Bar")->IsActive() || pen.FindDescendant("Shut")->IsActive()) << name;
        // The next pen is put in the same place, so this one has to go first.
        pen.Destroy();
    }

    // StandAt switched god mode on, and with it the thorns would leave the health full.
    RequiredService<PlayerCtrl>().IsGodMode = false;
    app->Spawn("pivot/interactive/props/Thorns");
    app->RunSeconds(0.2F);
    EXPECT_LT(Stats().health.Curr(), Stats().health.Max());
}

TEST_F(Errands, TheBotTakesTheFreeBooster) {
    Play("play-until level_start:level_02");
    // Gives the bot up to 120 steps of half a second, a minute in all, and stops early once the
    // key is written. If it never is, the loop just ends and the check below decides.
    for (int i = 0; i < 120 && !Prefs::HasKey("fbf"); ++i) Play("play 0.5");
    Play("play 1");
    EXPECT_FALSE(Booster("SpeedBooster").IsReadyToPickUp() && Booster("BiteBooster").IsReadyToPickUp());
}

}  // namespace
}  // namespace Tarvenhold::Pivot
