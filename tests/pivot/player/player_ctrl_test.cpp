/*
 * Follows the player through its life: steering, growth, rewards, death and respawn, saved places,
 * models and skins, and changes of stage. Each test starts its own Arena, and acts on the player
 * directly, through arena helpers, or by events sent to the player's aggregator. Effects that ease
 * or wait are checked after a run of game time, often once before and once after the moment when
 * they should happen. StartPlayer with false as its second argument leaves the opening transition
 * still running, which the tests of that phase and of the starting place rely on.
 */
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/serializer.h"
#include "model/attack/player_targets_detector.h"
#include "model/economy/gameplay_resources.h"
#include "model/required_service.h"
#include "pivot/arena.h"
#include "pivot/interactive/inventory.h"
#include "pivot/interactive/key_item_spawn_tracker.h"
#include "pivot/level/stage.h"
#include "pivot/player/player_events.h"
#include "pivot/player/player_model_skin.h"
#include "pivot/player/safe_respawn.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

using test::IsNear;
using testing::ElementsAre;

// Delivers a reward as an event to the player's own aggregator, so the code under test is the
// handler that listens there. The arena must have a player already.
void Reward(Arena& arena, const EnemyReward& reward) {
    arena.player->GetComponent<Oxa::LESAggregator>()->Invoke(reward);
}

// Finds the prefab in the content and not a spawned node, as EquipSkinModel takes the prefab and
// makes its own instance.
Handle<IPlayerModelSkin> ModelOf(std::string_view id) {
    return Content::Find<Node>(id)->GetComponent<IPlayerModelSkin>();
}

TEST(Player, GoesWhereTheStickPointsAndCoastsToAStop) {
    Arena arena;
    PlayerCtrl& player = arena.StartPlayer();
    arena.Steer({1, 0});
    arena.RunSeconds(1);
    EXPECT_NEAR(player.Position().x, 3.5F, 0.5F);
    EXPECT_THAT(arena.Find("Turning").Forward(), IsNear(kRight, 0.02F));

    arena.Steer({});
    const float releasedAt = player.Position().x;
    arena.RunSeconds(2);
    // The two limits belong together: it must roll on after the release, but by less than 0.6.
    EXPECT_GT(player.Position().x, releasedAt);
    EXPECT_LT(player.Position().x, releasedAt + 0.6F);

    // From here on the stick is ignored, and any speed that is left must be gone at once, since
    // the place is read right after the call.
    player.OnChaptersTransition();
    const Vec3 stoppedAt = player.Position();
    arena.Steer({0, 1});
    arena.RunSeconds(0.5F);
    EXPECT_THAT(player.Position(), IsNear(stoppedAt));
}

TEST(Player, GrowsWithExperienceAndRageWithoutHealing) {
    Arena arena;
    PlayerCtrl& player = arena.StartPlayer();
    player.TakeDamage(30);
    player.AddExp_Debug(50);
    // Growth is eased, so the size is read only after it has had time to finish. The health stays
    // at 100 - 30 = 70 through it.
    arena.RunSeconds(0.6F);
    EXPECT_THAT(player.LossyScale(), IsNear(Vec3(1.5F)));
    EXPECT_FLOAT_EQ(player.GetComponent<RigidBody>()->Mass(), 2);
    EXPECT_FLOAT_EQ(player.GetComponent<PlayerTargetsDetector>()->Radius(), 3.75F);
    EXPECT_EQ(player.Health(), 70);

    // Rage multiplies the size reached by experience, 1.5 * 1.5 = 2.25, and ending it with the
    // same factor gives 1.5 back.
    player.SetRageMode(true, 1.5F);
    arena.RunSeconds(0.6F);
    EXPECT_THAT(player.LossyScale(), IsNear(Vec3(2.25F)));
    EXPECT_TRUE(arena.Find("RageOn").IsActive());
    EXPECT_FALSE(arena.Find("RageOff").IsActive());

    player.SetRageMode(false, 1.5F);
    arena.RunSeconds(0.6F);
    EXPECT_THAT(player.LossyScale(), IsNear(Vec3(1.5F)));

    arena.SetStat(StatType::MoveSpeed, 5);
    EXPECT_EQ(player.Health(), 100) << "any change of stats refills";
}

TEST(Player, ExperienceIsDividedByTheLimitedReducer) {
    // The reducer is held between 1 and 100 before it divides: 0.5 counts as 1 and leaves all 10,
    // 4 gives 10 / 4 = 2.5, and 250 counts as 100 and gives 0.1.
    for (const auto& [reducer, gained] : {std::pair{0.5F, 10.0F}, {4.0F, 2.5F}, {250.0F, 0.1F}}) {
        Arena arena;
        arena.StartPlayer(0, false);
        arena.SetStat(StatType::ExpReducer, reducer);
        Reward(arena, {.exp = 10});
        EXPECT_FLOAT_EQ(arena.Exp(), gained) << reducer;
    }
}

TEST(Player, TakesEveryPartOfARewardAndItsKeysOnce) {
    Arena arena;
    arena.Overhear<VosselPlayerEvents>(arena.StartPlayer());
    const EnemyReward reward{._spawnerID = 7,
                             .currencyPacks = {{CurrencyType::Soft, 0.5F}},
                             .gameplayResourcePacks = {{GameplayResourceType::Wood, 2}},
                             .statToAddPUpgradeLevel = {{StatType::TentaclesCount, 1}},
                             .keyItems = {{KeyItemType::Key, 1}}};
    Reward(arena, reward);
    // Checked before the second reward, which would add its own events to the list. The order
    // matters too: the upgrade is announced ahead of the meal.
    EXPECT_THAT(arena.heard, ElementsAre("UpgradeTentacle", "OnEnemyEated"));
    // The same reward from the same spawner again. Money and wood add up, 0.5 + 0.5 = 1 and 2 + 2
    // = 4, but the key of spawner 7 has been given already and is not given twice.
    Reward(arena, reward);

    EXPECT_EQ(arena.Money(), 1);
    EXPECT_EQ(RequiredService<GameplayResources>().GetBalance(GameplayResourceType::Wood), 4);
    EXPECT_TRUE(RequiredService<Inventory>().HasItem(KeyItemType::Key, 1));
    EXPECT_FALSE(RequiredService<Inventory>().HasItem(KeyItemType::Key, 2));
    EXPECT_EQ(RequiredService<KeyItemSpawnTracker>().GetSpawnedCount(7, KeyItemType::Key), 1);
}

TEST(Player, DiesWaitsAndGrowsBackAtTheSpawnPoint) {
    Arena arena;
    PlayerCtrl& player = arena.StartPlayer();
    player.GetNode().SetPosition({9, 0, 9});
    player.IsGodMode = true;
    player.TakeDamage(500);
    EXPECT_TRUE(player.IsAlive());

    player.IsGodMode = false;
    player.TakeDamage(500);
    // The stick is held during the wait to show that a dead player does not move.
    arena.Steer({1, 0});
    arena.RunSeconds(0.8F);
    EXPECT_FALSE(player.IsAlive());
    EXPECT_FALSE(player.PlayerAttack().CanInitiateAttack());
    EXPECT_THAT(player.Position(), IsNear({9, 0, 9}));

    arena.Steer({});
    // Dead at 0.8 s and alive at most 0.3 s later, so the delay ends between 0.8 and about 1.1 s.
    // Other tests here lean on that span.
    ASSERT_TRUE(arena.RunUntil([&] { return player.IsAlive(); }, 0.3F));
    EXPECT_THAT(player.Position(), IsNear({}, 0.05F));
    // It comes back tiny but with full health, and needs up to a second more to grow to size 1.
    // Only then is its attack checked again.
    EXPECT_LT(player.LossyScale().x, 0.3F);
    EXPECT_EQ(player.Health(), 100);
    arena.RunSeconds(1);
    EXPECT_THAT(player.LossyScale(), IsNear(Vec3(1)));
    EXPECT_TRUE(player.PlayerAttack().CanInitiateAttack());
    EXPECT_TRUE(arena.Find("Turning").IsActive());
}

TEST(Player, ComesBackOutOfTheReachOfAHunterThatWaitsByTheSpawnPoint) {
    // It stands still, so that only the place of the respawn decides whether it bites again.
    const Arena::Files sentry = {{"Sentry.yaml",
                                  "{base: /pivot/enemies/archetypes/Attacker, components: [StageEdibleObject: "
                                  "{statsLayer: {MoveSpeed: 0, RunAwaySpeed: 0}}]}"}};
    // A hunter 3 away covers the spawn point with its reach, so the respawn must move aside; one
    // 40 away does not, and the spawn point itself is used.
    for (const auto& [place, movesAway] : {std::pair{Vec2(3, 0), true}, {Vec2(40, 0), false}}) {
        Arena arena(sentry);
        PlayerCtrl& player = arena.StartPlayer();
        const StageEdibleObject& hunter = arena.Place("Sentry", place, 1);
        player.TakeDamage(500);
        ASSERT_TRUE(arena.RunUntil([&] { return player.IsAlive(); }, 3));
        EXPECT_GT(Length(Flat(player.Position() - hunter.Position())), hunter.HuntingReach()) << place.x;
        EXPECT_EQ(Length(Flat(player.Position())) > 0.1F, movesAway) << place.x;
        // Time enough for a bite, so full health at the end shows that the distance checked above
        // is enough in play as well.
        arena.RunSeconds(3);
        EXPECT_EQ(player.Health(), 100) << place.x;
    }
}

TEST(Player, ComesBackClearOfAFenceBesideTheFirstPlaceOutOfAHuntersReach) {
    // A fence along the way out, just beside the place that the creature would take without it: the way there is
    // open, but the body would come back half inside the fence.
    const Arena::Files files = {
        {"Sentry.yaml",
         "{base: /pivot/enemies/archetypes/Attacker, components: [StageEdibleObject: "
         "{statsLayer: {MoveSpeed: 0, RunAwaySpeed: 0}}]}"},
        {"Fence.yaml", "{layer: Obstacle, components: [BoxCollider: {size: [0.4, 2, 4]}]}"},
    };
    Arena arena(files);
    PlayerCtrl& player = arena.StartPlayer();
    const StageEdibleObject& hunter = arena.Place("Sentry", {3, 0}, 1);
    const SafeRespawn& safety = *player.GetComponent<SafeRespawn>();
    const ColliderShape body = player.GetNode().FindDescendant("Model")->GetComponent<SphereCollider>()->WorldShape();
    // Places are given for the player's node, but its sphere sits off that point, so every overlap
    // below is tested at the place plus this lift.
    const Vec3 lift = body.center - player.Position();
    // Asks for the place directly, without a death, to learn where the creature would go with no
    // fence there.
    const Vec3 open = safety.Place({});
    // The direction out is normalised from this place next, which needs a length other than zero.
    ASSERT_GT(Length(Flat(open)), 0.1F);

    const Vec3 out = Normalized(Flat(open));
    Node& fence = arena.Spawn("Fence");
    // The fence's middle lies 1 beyond the open place and to one side by its half width of 0.2
    // plus 0.7 of the body's radius. Its near face is thus 0.7 radius off the line, and a body on
    // that line overlaps it by 0.3 radius. The last term lifts the box, 2 high, to stand on the
    // floor.
    fence.SetPosition(open + out + Cross(kUp, out) * (0.2F + body.radius * 0.7F) + kUp);
    // Turns the fence's long side, 4 along z, to run along the way out.
    fence.SetRotation(Euler({0, glm::degrees(std::atan2(out.x, out.z)), 0}));
    const Vec3 place = safety.Place({});
    // Room for one hit is enough, since the checks only tell touching from not touching.
    std::array<Collider*, 1> touching{};
    // Proves the setup: the fence must really be in the way at the first place, or the check after
    // it would show nothing.
    EXPECT_EQ(Physics::OverlapSphere(open + lift, body.radius, touching, LayerMask::Of(fence.Layer())), 1);
    EXPECT_EQ(Physics::OverlapSphere(place + lift, body.radius, touching, LayerMask::Of(fence.Layer())), 0)
        << testing::PrintToString(place);
    EXPECT_GT(Length(Flat(place - hunter.Position())), hunter.HuntingReach() + 2);
}

TEST(Player, TheViewHoldsOnTheDeathAndThenTravelsToTheSpawnPoint) {
    Arena arena;
    PlayerCtrl& player = arena.StartPlayer();
    player.GetNode().SetPosition({9, 0, 9});
    // Lets the camera catch up with the player's jump to x = 9 before its place is taken as the
    // starting value.
    arena.RunSeconds(1);
    const Node& camera = arena.Find("Camera");
    const float overDeath = camera.Position().x;
    ASSERT_NEAR(overDeath, 9, 0.1F);

    player.TakeDamage(500);
    arena.RunSeconds(0.8F);
    EXPECT_NEAR(camera.Position().x, overDeath, 0.1F);

    ASSERT_TRUE(arena.RunUntil([&] { return player.IsAlive(); }, 0.3F));
    arena.RunSeconds(0.1F);
    // The player is back near x = 0 at once, but the view has hardly left 9. About 0.45 s after
    // the respawn it is near the middle, 4.5, and by about 0.95 s it has arrived.
    EXPECT_GT(camera.Position().x, 8);
    arena.RunSeconds(0.35F);
    EXPECT_NEAR(camera.Position().x, 4.5F, 1.5F);
    arena.RunSeconds(0.5F);
    EXPECT_NEAR(camera.Position().x, 0, 0.1F);
}

TEST(Player, WithoutADelayTheRespawnComesBeforeTheDeathEvent) {
    Arena arena;
    PlayerCtrl& player = arena.StartPlayer();
    arena.SetStat(StatType::RespawnDelay, 0);
    // Listening begins after the change of stats, so the list holds only what the damage brings.
    // Both kinds of events go into one list, which makes their order comparable.
    arena.Overhear<VosselPlayerEvents>(player);
    arena.Overhear<Vossel_Player_States>(player);
    player.TakeDamage(500);
    // No time is run in between: with a delay of 0 the respawn happens inside TakeDamage, so the
    // meshes are shown again before the death is announced.
    EXPECT_THAT(arena.heard, ElementsAre("OnDamaged", "ShowAllMeshes", "OnDead"));
}

TEST(Player, OnlyALivingOneAttacksWhenTheTransitionEnds) {
    for (const bool dies : {false, true}) {
        Arena arena;
        PlayerCtrl& player = arena.StartPlayer(0, false);
        arena.RunFrames();
        EXPECT_FALSE(player.PlayerAttack().CanInitiateAttack());
        // The content makes it unhurt for the transition; a death there can still come by other ways.
        player.IsGodMode = false;
        if (dies) player.TakeDamage(500);
        // Past the end of the transition but short of the respawn, which takes more than 0.8 s, so
        // the player that died is still dead when this is checked.
        arena.RunSeconds(0.7F);
        EXPECT_EQ(player.PlayerAttack().CanInitiateAttack(), !dies);
    }
}

TEST(Player, StartsAtTheSavedPlaceOnlyOnALaterStageWithGroundThere) {
    struct Case {
        Vec3 saved;
        int stage;
        Vec3 expected;
    };
    // In order: ground under the saved place, so it is used with its height brought down from 3 to
    // 0; the first stage, where the save is not used; and a place with no ground, which is given
    // up for one at the origin.
    for (const Case& each : {Case{{7, 3, 5}, 1, {7, 0, 5}}, Case{{7, 3, 5}, 0, {}}, Case{{500, 0, 5}, 1, {0, 1, 0}}}) {
        const test::TemporaryFolder data;
        {
            // The inner block ends this arena before the second one opens the same folder, as a
            // restart of the game would.
            Arena before({}, data.Path());
            before.StartPlayer(0, false).GetNode().SetPosition(each.saved);
            before.saves->Save();
        }
        Arena arena({}, data.Path());
        PlayerCtrl& player = arena.StartPlayer(each.stage, false);
        EXPECT_THAT(player.Position(), IsNear(each.expected, 0.05F));

        player.GetNode().SetPosition({2, 0, 2});
        // The saved place counts only at a start. By now the player is in the game, and loading a
        // stage must not move it.
        arena.LoadStage(1);
        EXPECT_THAT(player.Position(), IsNear({2, 0, 2})) << "a load in place leaves it where it is";
    }
}

TEST(Player, ASavedPlaceOfAnotherClassIsKeptAsideAndTheSpawnPointUsed) {
    const test::TemporaryFolder data;
    std::string bytes;
    {
        // Its classes are known once a game has started.
        const Arena before({}, data.Path());
        auto save = std::make_shared<SaveLoadManager::SaveData>();
        // A record of a class that the player does not expect, stored under the key of its last
        // place.
        save->keyToData["PlayerLastPositionSave"] = StoredObject::Of(LevelSaveData{});
        bytes = Serialize(save);
    }
    Files::Write(data.Path() / "data.s", bytes);

    Arena arena({}, data.Path());
    EXPECT_THAT(arena.StartPlayer(1, false).Position(), IsNear({}, 0.05F));
    EXPECT_EQ(arena.Logged("[warning] The save holds a record of another class under \"PlayerLastPositionSave\""), 1);
    // The whole file is put aside byte for byte, so nothing in the old save is lost when a new one
    // is written.
    EXPECT_EQ(Files::Read(data.Path() / "data.s.unreadable"), bytes);
}

TEST(Player, KeepsAModelOfTheSameClassAndReplacesAnother) {
    Arena arena;
    PlayerCtrl& player = arena.StartPlayer();
    // A handle turns false once its node is destroyed, which tells a model that was kept from an
    // equal one made anew.
    const Handle<Node> first = &arena.Find("Bacteria");
    player.EquipSkinModel(ModelOf("pivot/player/models/Bacteria"));
    arena.RunFrames();
    EXPECT_TRUE(first);

    player.EquipSkinModel(ModelOf("pivot/player/models/Normal"));
    arena.RunSeconds(0.5F);
    EXPECT_FALSE(first);
    EXPECT_TRUE(arena.Find("Normal").IsUnder(player.GetNode()));

    // Null is refused with a warning, and the test goes on.
    player.EquipSkinModel(nullptr);
    EXPECT_EQ(arena.Logged("[warning] Can't instantiate null model prefab"), 1);
}

TEST(Player, SkinsGoOnAtTheStartOrTheEndOfTheTransition) {
    Arena arena(Arena::Files{{"Dressable.yaml",
                              "{components: [BabyVenomeModel: {defaultSkinRenderers: [Bare]}],"
                              " children: [{name: Bare, components: [SkinnedMeshRenderer]}]}"},
                             {"Coat.yaml", "components: [SkinnedMeshRenderer]"}});
    PlayerCtrl& player = arena.StartPlayer();
    player.EquipSkinModel(ModelOf("Dressable"));
    const auto& model = *arena.Find("Dressable").GetComponent<IPlayerModelSkin>();
    auto* coat = Content::Find<Node>("Coat")->GetComponent<SkinnedMeshRenderer>();
    Stage stage;
    // One prefab serves both ways of dressing: the first skin goes on as a sub skin when the
    // transition starts, the second waits for its end.
    stage.playerState = {.modelScaleRange = {1, 1},
                         .rigidbodyMassRange = {1, 1},
                         .skins = {{.isSub = true, .skinPrefab = coat}, {.isWaitEnd = true, .skinPrefab = coat}}};
    // The length of the transition, which the checks at 0.9 s and 1.1 s lie on either side of.
    stage.cameraState.transitionCurveDuration = 1;
    std::vector<Oxa::SkinRenderer> subSkins;

    player.OnStageLoaded(stage, {}, 1, true);
    arena.RunSeconds(0.9F);
    EXPECT_TRUE(model.GetSubRenderers(0, subSkins, true));
    EXPECT_FALSE(model.HasSkin(0));
    arena.RunSeconds(0.2F);
    EXPECT_TRUE(model.HasSkin(0));

    // The content's first stage brings neither skin, so loading it must take off both.
    arena.LoadStage(0);
    EXPECT_FALSE(model.HasSkin(0));
    EXPECT_FALSE(model.GetSubRenderers(0, subSkins, true));
}

TEST(Player, NothingHurtsItWhileItsStageChanges) {
    Arena arena;
    PlayerCtrl& player = arena.StartPlayer(0);
    arena.LoadStage(1);
    EXPECT_TRUE(player.IsGodMode);
    // Health is read after the stage has loaded, so only the damage can change it. The same 10 is
    // dealt twice: without effect during the change, and with effect once 3 s have passed.
    const float hp = arena.context->health.Curr();
    player.TakeDamage(10);
    EXPECT_EQ(arena.context->health.Curr(), hp);

    arena.RunSeconds(3);
    EXPECT_FALSE(player.IsGodMode);
    player.TakeDamage(10);
    EXPECT_LT(arena.context->health.Curr(), hp);
}

TEST(Player, ObeysCommandsWiredInContent) {
    // The events and commands are named in content alone, and `actions` takes a list as well as a
    // single name. This player is spawned directly, without StartPlayer, so that the wired events
    // sent by hand are what switches its god mode.
    Arena arena(Arena::Files{{"Guarded.yaml", R"(
base: /pivot/player/Player
components:
  - PlayerEventsComponent:
      events:
        - {enumValue: VosselPlayerEvents.OnStageTransitionStart, actions: [GodOn, InputOff]}
        - {enumValue: VosselPlayerEvents.OnStageTransitionEnd, actions: GodOff})"}});
    const Node& node = arena.Spawn("Guarded");
    node.GetComponent<Oxa::LESAggregator>()->Invoke(VosselPlayerEvents::OnStageTransitionStart);
    EXPECT_TRUE(node.GetComponent<PlayerCtrl>()->IsGodMode);
    node.GetComponent<Oxa::LESAggregator>()->Invoke(VosselPlayerEvents::OnStageTransitionEnd);
    EXPECT_FALSE(node.GetComponent<PlayerCtrl>()->IsGodMode);
}

}  // namespace

}  // namespace Tarvenhold::Pivot
