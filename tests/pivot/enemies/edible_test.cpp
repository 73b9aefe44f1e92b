/*
 * Checks the life of a single edible enemy from its spawn to its return to the pool: what it pays,
 * which events it raises, how it heals and what its bar shows. Most tests place a Nut with 4
 * health that pays 10 experience and 2 money, then damage and release it by hand or let the
 * player's tentacles do so. Place reuses an object that has gone back to the pool, and several
 * tests rely on this to see what one life leaves behind for the next.
 */
#include "engine/scene/scenes.h"
#include "events/event_aggregator.h"
#include "model/required_service.h"
#include "pivot/arena.h"
#include "pivot/interactive/inventory.h"
#include "pivot/interactive/key_item_spawn_tracker.h"
#include "pivot/spawn/spawn_task.h"
#include "pivot/world_ui/actor_world_ui.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

using testing::ElementsAre;

const std::map<std::string, std::string> kFiles = {{"Nut.yaml", R"(
base: /pivot/enemies/archetypes/Prop
components: [StageEdibleObject: {statsLayer: {Hp: 4}, rageTrigger: true, reward: {exp: 10, currencyPacks: [{amount: 2}]}}])"}};

// Events of the global bus go into the same list as those that Overhear takes from an actor's hub,
// so one comparison covers the order across both. The lambdas hold the arena by reference, so it
// must outlive any event they are called for.
void OverhearTheBus(Arena& arena) {
    using Oxa::EventAggregator;
    EventAggregator::AddListener<OnEnemyEated>(&arena, [&](const OnEnemyEated&) { arena.heard.emplace_back("eaten"); });
    EventAggregator::AddListener<SpawnTask>(&arena, [&](const SpawnTask&) { arena.heard.emplace_back("respawn"); });
    EventAggregator::AddListener<SpecialEnemyDefeatedEvent>(
        &arena, [&](const SpecialEnemyDefeatedEvent&) { arena.heard.emplace_back("rage"); });
}

TEST(Edible, ThreeTentaclesEatItOnce) {
    Arena arena(kFiles);
    arena.SetStat(StatType::TentaclesCount, 3);
    arena.StartPlayer();
    OverhearTheBus(arena);
    StageEdibleObject& nut = arena.Place("Nut", {2, 0}, 0);
    nut.SetCanRespawn(true);
    nut.InitBySpawner([&](StageEdibleObject&) { arena.heard.emplace_back("spawner"); });
    ASSERT_TRUE(arena.RunUntil([&] { return !nut.IsAlive(); }));
    // The hub is listened to only after the nut has died, and OnDead is still heard: it comes
    // later than the loss of the last health, whereas "rage" comes before it.
    arena.Overhear<VosselEnemyEvents>(nut);
    arena.RunSeconds(2);
    // The meal has already been paid for, so releasing the nut as eaten once more yields nothing.
    EXPECT_EQ(nut.SetIsReleased(true).exp, 0);

    EXPECT_THAT(arena.heard, ElementsAre("rage", "OnDead", "eaten", "spawner", "respawn"));
    EXPECT_EQ(arena.Exp(), 10);
    EXPECT_EQ(arena.Money(), 2);
}

TEST(Edible, ReleasedUneatenItStaysAliveOrGoesWithoutPaying) {
    Arena arena(kFiles);
    OverhearTheBus(arena);
    StageEdibleObject& nut = arena.Place("Nut", {}, 0);
    // Letting go of a living nut neither pays nor sends it to the pool; it simply stays in the
    // stage.
    EXPECT_EQ(nut.SetIsReleased(false).exp, 0);
    EXPECT_FALSE(nut.IsInPool());

    nut.TakeDamage(9);
    // The second hit falls on a nut that is already dead and must not raise the rage event again.
    nut.TakeDamage(9);
    EXPECT_EQ(nut.SetIsReleased(false).exp, 0);
    EXPECT_TRUE(nut.IsInPool());
    EXPECT_THAT(arena.heard, ElementsAre("rage"));
}

TEST(Edible, TheFirstSpawnsTierScalesTheRewardForGood) {
    // The reward of 10 is multiplied by 1, 7 and 100 for these three: a multiplier below 1 does
    // not shrink it, and one of 200 gives no more than a hundredfold.
    for (const auto& [multiplier, exp] : {std::pair{0.5F, 10.0F}, {10.0F, 70.0F}, {200.0F, 1000.0F}}) {
        Arena arena(kFiles);
        // This first spawn fixes the factor. The object goes back to the pool, and the next Place
        // takes it out again with a multiplier of 3, which changes nothing any more.
        arena.Place("Nut", {}, 0, multiplier).ForceDespawn();
        StageEdibleObject& again = arena.Place("Nut", {}, 2, 3);
        again.TakeDamage(4);
        EXPECT_FALSE(again.IsAlive()) << "health does not scale";
        const EnemyReward reward = again.SetIsReleased(true);
        EXPECT_FLOAT_EQ(reward.exp, exp);
        EXPECT_FLOAT_EQ(reward.currencyPacks[0].amount, exp / 5);
        // The level follows the tier of the current spawn, unlike the factor, which stays with the
        // first.
        EXPECT_EQ(reward.level, 2);
        // This takes the scaled object out of the pool and leaves it in use, so the next line gets
        // a newly made nut with the plain reward of 10.
        EXPECT_EQ(arena.Place("Nut", {}, 0).RewardExp(), reward.exp);
        EXPECT_EQ(arena.Place("Nut", {}, 0).RewardExp(), 10) << "the template keeps its own";
    }
}

TEST(Edible, AKeyIsRecordedUnderTheTemplateAndDroppedByADespawn) {
    Arena arena(kFiles);
    arena.SetStat(StatType::TentaclesCount, 1);
    arena.StartPlayer();
    StageEdibleObject& first = arena.Place("Nut", {20, 0}, 0);
    first.AddKeyItem({KeyItemType::Map, 1});
    // A despawn is not a meal: the map is lost here, which is why the inventory ends up with one
    // item and not two.
    first.ForceDespawn();

    StageEdibleObject& second = arena.Place("Nut", {2, 0}, 0);
    ASSERT_EQ(&second, &first);
    second.AddKeyItem({KeyItemType::Key, 1});
    // Waits for the pool and not merely for death, so that the whole meal is over before the
    // inventory is read.
    ASSERT_TRUE(arena.RunUntil([&] { return second.IsInPool(); }));

    EXPECT_EQ(RequiredService<Inventory>().Items().size(), 1U);
    EXPECT_EQ(RequiredService<KeyItemSpawnTracker>().GetSpawnedCount(second.PrefabID(), KeyItemType::Key), 1);
}

TEST(Edible, HealsOutOfViewButNotWhileHooked) {
    for (const bool hooked : {false, true}) {
        Arena arena(kFiles);
        StageEdibleObject& nut = arena.Place("Nut", {90, 0}, 0);
        nut.TakeDamage(3);
        if (hooked) nut.SetIsCaptured();
        arena.RunSeconds(5);
        // The first hit leaves 1 of 4 health. The nut survives this one only if it has healed more
        // than 2 in the meantime; a hooked one is still at 1 and dies.
        nut.TakeDamage(3);
        EXPECT_EQ(nut.IsAlive(), !hooked);
    }
}

// An empty bar is left where it is; one that shows something is over the nut from its first frame.
TEST(Edible, ItsBarIsOverItWheneverItShows) {
    Arena arena(kFiles);
    arena.StartPlayer();
    StageEdibleObject& nut = arena.Place("Nut", {3, 0}, 0);
    arena.RunSeconds(0.1F);
    const auto bars = Scenes::FindAll<ActorWorldUI>();
    // A bar may have no target, so that is tested first. The target is a node somewhere below the
    // nut, not the nut itself.
    const auto bar = std::ranges::find_if(
        bars, [&](const ActorWorldUI* each) { return each->Target() && each->Target()->IsUnder(nut.GetNode()); });
    ASSERT_NE(bar, bars.end());
    const Node& shown = (*bar)->GetNode();
    const Node& pivot = *(*bar)->Target();
    ASSERT_EQ((*bar)->CurrencyPacks().size(), 1U);
    EXPECT_EQ((*bar)->CurrencyPacks()[0].amount, nut.Reward().currencyPacks[0].amount);
    EXPECT_TRUE((*bar)->GameplayResourcePacks().empty());
    EXPECT_TRUE((*bar)->KeyItems().empty());

    // This is a copy, while the node is held by reference, so the old place can be compared after
    // the nut has moved.
    const Vec3 empty = shown.Position();
    nut.GetNode().SetPosition({6, 0, 0});
    arena.RunSeconds(0.1F);
    EXPECT_EQ(shown.Position(), empty);

    nut.TakeDamage(1);
    EXPECT_EQ(shown.Position(), pivot.Position()) << "before the next frame";
    nut.GetNode().SetPosition({4, 0, 2});
    arena.RunSeconds(0.1F);
    EXPECT_EQ(shown.Position(), pivot.Position());
}

}  // namespace

}  // namespace Tarvenhold::Pivot
