/*
 * Runs the spawn planner inside the small world and counts what it has put on the stage. Each test
 * writes its spawn entries as YAML, lets the game run for some frames or seconds and compares
 * counts, positions or rewards with what the entries allow. Counts go by prefab ID, taken from the
 * kind's template in the content, so the templates and the spawned copies must share that ID.
 */
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "events/local/les_aggregator.h"
#include "model/required_service.h"
#include "pivot/enemies/stage_edible_object.h"
#include "pivot/interactive/inventory.h"
#include "pivot/player/player_ctrl.h"
#include "pivot/small_world.h"
#include "pivot/spawn/spawn_enemies_planner.h"

using namespace engine;

namespace Tarvenhold::Pivot {
namespace {

// The trailing comma lets entries be joined with + alone, and YAML accepts one at the end of a
// list.
std::string Entry(std::string_view kind, std::string_view fields) {
    return fmt::format("{{prefab: /pivot/enemies/garden/{}, {}}},", kind, fields);
}

std::string Kind(std::string_view kind, std::string_view fields) {
    return fmt::format("{{enemy: /pivot/enemies/garden/{}, {}}},", kind, fields);
}

StageEdibleObject& Template(std::string_view kind) {
    return *Content::Find<Node>(fmt::format("pivot/enemies/garden/{}", kind))->GetComponent<StageEdibleObject>();
}

SpawnEnemiesPlanner& Planner() {
    return *SpawnEnemiesPlanner::Instance();
}

int Count(std::string_view kind) {
    return Planner().GetEnemiesOnSceneByType(Template(kind).PrefabID());
}

void EatFirst() {
    // Does what a bite would: the object is released and its reward is passed to the player's
    // aggregator, through which keys and experience arrive. With nothing on the stage, at(0)
    // throws.
    const EnemyReward reward = Planner().StageObjects().at(0)->SetIsReleased(true);
    RequiredService<PlayerCtrl>().GetComponent<Oxa::LESAggregator>()->Invoke(reward);
}

struct Stocked : SmallWorld {
    explicit Stocked(const Plan& plan) : SmallWorld(plan) {
        Launch();
        // Items are placed over several frames, so the counts settle only after a while.
        RunSeconds(1);
    }
};

TEST(SpawnPlanner, PlacesOnlyWhereTheRulesAllow) {
    const std::pair<const char*, int> cases[] = {
        {"spawnArea: 1", 3},
        {"spawnArea: 2", 0},  // too near the player
        {"spawnArea: 2, ignoreSpawnRules: true", 3},
        {"spawnArea: 3", 0},  // inside something taller than its radius
        {"spawnArea: 9", 0},
    };
    for (const auto& [fields, expected] : cases) {
        // The entry with a count but no prefab has to be passed over without costing the next one
        // its place. Area 9 doesn't exist on the ground, which must give no enemies rather than a
        // failure.
        const Stocked world({.spawns = {"{count: 2}," + Entry("Acorn", fmt::format("count: 3, {}", fields))},
                             .kinds = Kind("Acorn", "objTier: 2")});
        EXPECT_EQ(Count("Acorn"), expected) << fields;
    }
}

// The counts aren't added up: 3 and 5 give 5, not 8.
TEST(SpawnPlanner, TwoEntriesOfAKindGiveTheLargerCount) {
    const Stocked world({.spawns = {Entry("Acorn", "count: 3, spawnArea: 1") + Entry("Acorn", "count: 5")}});
    EXPECT_EQ(Count("Acorn"), 5);
}

TEST(SpawnPlanner, SpreadsItemsOverFramesButDoesAWholeTaskAtOnce) {
    SmallWorld world({.spawns = {Entry("Seed", "count: 100, spawnArea: 1, ignoreSpawnRules: true")}});
    world.Launch();
    world.RunFrames(2);
    // Two frames must bring some of the 100 but fewer than half, which shows that the work is
    // spread.
    EXPECT_THAT(Count("Seed"), testing::AllOf(testing::Gt(0), testing::Lt(50)));

    // Drops what is still queued, so that the next count comes from the new task. It asks for 500
    // within a single frame, yet the count stops at the entry's 100.
    Planner().ClearAllSpawnTasks();
    Planner().AddSpawnTask({ScheduleType::TaskPerFrame, SpawnRules::IgnoreRules, Template("Seed").PrefabID(), 500});
    world.RunFrames();
    EXPECT_EQ(Count("Seed"), 100);
}

TEST(SpawnPlanner, ReplacesWhatIsEatenUpToTheKindsLimit) {
    Stocked world({.spawns = {Entry("Acorn", "count: 3, spawnArea: 1")}, .kinds = Kind("Acorn", "limit: 4")});
    // The limit of 4 covers replacements too. Three stand at the start, which leaves one more:
    // after the first meal 2 + 1 = 3 remain, after the second 2, after the third 1.
    for (const int expected : {3, 2, 1}) {
        EatFirst();
        world.RunFrames(5);
        EXPECT_EQ(Count("Acorn"), expected);
    }
    // The meals are also counted in the prefs under the kind's GUID.
    EXPECT_EQ(Prefs::GetInt(Template("Acorn").PrefabGUID()), 3);
}

TEST(SpawnPlanner, ANewGroundTakesOverSurvivorsAndKeepsItsSpawnsOutOfView) {
    // The second stage keeps the Near ground and has no entries of its own, so what reaches the
    // third has survived by its lifeTime of 3 stages. Seed has none and is gone at once.
    Stocked world(
        {.spawns = {
             Entry("Acorn", "count: 3, spawnArea: 1, lifeTime: 3") +
                 Entry("Berry", "spawnArea: 1, lifeTime: 3, disallowDistribute: true") +
                 Entry("Seed", "count: 4, spawnArea: 1"),
             "", Entry("Acorn", "spawnArea: 1") + Entry("Berry", "spawnArea: 1") + Entry("Mushroom", "spawnArea: 2")}});
    world.NextStage();
    EXPECT_EQ(Count("Seed"), 0);
    world.NextStage();
    world.RunSeconds(1);
    // The three survivors meet the new ground's need for acorns. Mushroom's area lies 8 in front
    // of the origin, in view, so none may appear there.
    EXPECT_EQ(Count("Acorn"), 3);
    EXPECT_EQ(Count("Mushroom"), 0);
    for (const auto& edible : Planner().StageObjects()) {
        // Survivors that may be distributed are moved to Moor, at z -85 or less. The berry is
        // barred from that and stays near Meadow's z, so the two sides must agree for each object.
        EXPECT_EQ(edible->Position().z < -80, edible->AllowDistribute()) << edible->Name();
    }
}

TEST(SpawnPlanner, AKeyIsHandedOutOnceAcrossStagesAndRestarts) {
    const test::TemporaryFolder data;
    const std::string carrier = Entry("Acorn", "spawnArea: 1, keyItemsToDistribute: [{Type: Key, Count: 1}]");
    // Both worlds share this data folder, which makes the second one a restart. The first is
    // closed by its block before the second opens.
    const SmallWorld::Plan plan{.spawns = {carrier, carrier}, .dataFolder = data.Path()};
    {
        Stocked world(plan);
        // The first carrier goes uneaten, and the pool hands it out again.
        world.NextStage();
        // Two carriers are eaten, but a single key may come of it.
        for (int i = 0; i < 2; ++i) {
            world.RunSeconds(1);
            EatFirst();
        }
        EXPECT_EQ(RequiredService<Inventory>().ToString(), "Key: 1");
    }
    const Stocked world(plan);
    EatFirst();
    EXPECT_EQ(RequiredService<Inventory>().ToString(), "Key: 1");
}

TEST(SpawnPlanner, AveragesTheKindsByTier) {
    const Stocked world(
        {.spawns = {Entry("Seed", "spawnArea: 1") + Entry("Acorn", "spawnArea: 1") + Entry("Mushroom", "spawnArea: 1")},
         .kinds = Kind("Seed", "objTier: -1") + Kind("Mushroom", "objTier: [0, 2]")});
    // Seed's -1 puts it in the low tier. Acorn has no entry in the table and counts as medium, as
    // does Mushroom with its range from 0 to 2. The high tier is empty and must give 0 instead of
    // a division by zero.
    const AvgExpStats stats = Planner().GetEnemiesAvgExpStats();
    EXPECT_EQ(stats.lowTier.avgHealth, Template("Seed").InitialHp());
    EXPECT_EQ(stats.mediumTier.avgExp, (Template("Acorn").RewardExp() + Template("Mushroom").RewardExp()) / 2);
    EXPECT_EQ(stats.highTier.avgExp, 0);
}

}  // namespace
}  // namespace Tarvenhold::Pivot
