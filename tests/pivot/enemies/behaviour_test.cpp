/*
 * Checks how enemies move and attack, by placing them near a player and watching their positions,
 * the player's health and the events on their hubs. Time is the main tool: a test runs a little
 * less than a limit, expects nothing, then runs past it and expects the change. Listening often
 * starts late or the list is cleared on the way, so that only the events of the phase in question
 * are compared.
 */
#include "pivot/arena.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr std::string_view kWanderer = "pivot/enemies/archetypes/Wanderer";
constexpr std::string_view kGuard = "pivot/enemies/archetypes/Guard";

// Biter's blow takes 10 health, so the player's health counts the hits. Stuck has no speed and an
// arrival radius of 0, so it never reaches a point that it sets out for, and it takes no pause
// after a move.
const std::map<std::string, std::string> kFiles = {
    {"Biter.yaml",
     "{base: /pivot/enemies/archetypes/Attacker, with: {Blow: {components: [AreaDamageComponent: {damageAmount: "
     "10}]}}}"},
    {"Stuck.yaml",
     "{base: /pivot/enemies/archetypes/Wanderer, components: [StageEdibleObject: {statsLayer: {MoveSpeed: 0},"
     " settings: {arriveRadius: 0, delayAfterMove: 0}}]}"},
};

// The distance along the ground; a difference in height does not count.
float Gap(const Arena& arena, const StageEdibleObject& edible) {
    return Length(Flat(edible.Position() - arena.player->Position()));
}

TEST(EnemyBehaviour, WandersAroundItsSpawnPointOnlyWhileInView) {
    Arena arena;
    arena.StartPlayer();
    const StageEdibleObject& seen = arena.Place(kWanderer, {0, 10}, 0);
    const StageEdibleObject& unseen = arena.Place(kWanderer, {80, 0}, 0);
    arena.Overhear<VosselEnemyEvents>(seen);
    float farthest = 0;
    for (int second = 0; second < 20; ++second) {
        arena.RunSeconds(1);
        // The second number given to Place is the z coordinate, so the spawn point is (0, 0, 10).
        // The distance is sampled once a second and the largest is kept.
        farthest = std::max(farthest, Length(Flat(seen.Position()) - Vec3(0, 0, 10)));
    }
    EXPECT_GT(farthest, 1);
    EXPECT_LT(farthest, 4.5F);
    EXPECT_THAT(arena.heard, Contains("OnIdle"));
    EXPECT_EQ(unseen.Position().x, 80);
}

TEST(EnemyBehaviour, GivesUpAPointAfterTenSecondsAndNeedsNoPause) {
    Arena arena(kFiles);
    // No player is started here, so nothing but the time limit can end the move. A single OnMove
    // and no OnIdle means that the next move follows at once.
    arena.Overhear<VosselEnemyEvents>(arena.Place("Stuck", {}, 0));
    arena.RunSeconds(9.9F);
    EXPECT_THAT(arena.heard, ElementsAre());
    arena.RunSeconds(0.3F);
    EXPECT_THAT(arena.heard, ElementsAre("OnMove"));
}

TEST(EnemyBehaviour, WhoFleesDependsOnTierAndKind) {
    struct Case {
        std::string_view id;
        int tier;
        bool flees;
    };
    // The player is in stage 0. A wanderer flees at tiers -1 and 0 but not at 1, while a guard
    // backs away even at tier 1.
    for (const Case& each : {Case{kWanderer, -1, true}, Case{kWanderer, 0, true}, Case{kWanderer, 1, false},
                             Case{kGuard, 1, true}, Case{"Biter", 0, false}}) {
        Arena arena(kFiles);
        arena.StartPlayer();
        const StageEdibleObject& edible = arena.Place(each.id, {2, 0}, each.tier);
        arena.RunSeconds(0.7F);
        // It starts 2 away, so it must gain more than 0.85 in 0.7 seconds to count as fleeing.
        EXPECT_EQ(Gap(arena, edible) > 2.85F, each.flees) << each.id << " of tier " << each.tier;
    }
}

TEST(EnemyBehaviour, PanicOutlastsTheThreatForAWhile) {
    Arena arena;
    arena.StartPlayer();
    const StageEdibleObject& edible = arena.Place(kWanderer, {0, 2}, 0);
    ASSERT_TRUE(arena.RunUntil([&] { return edible.IsPlayerInRange(); }));
    ASSERT_TRUE(arena.RunUntil([&] { return !edible.IsPlayerInRange(); }));
    // Listening starts when the player is already out of range, so the events of the flight itself
    // are not in the list. The panic then lasts longer than 0.35 seconds and is over by 1.05.
    arena.Overhear<VosselEnemyEvents>(edible);
    arena.RunSeconds(0.35F);
    EXPECT_THAT(arena.heard, ElementsAre());
    arena.RunSeconds(0.7F);
    EXPECT_THAT(arena.heard, Contains("OnIdle"));
}

TEST(EnemyBehaviour, AGuardGoesHomeWhenThePlayerHasLeft) {
    Arena arena;
    arena.StartPlayer();
    const StageEdibleObject& guard = arena.Place(kGuard, {0, 1.5F}, 1);
    // The guard must first have backed off from its home at z = 1.5, or its return would prove
    // nothing.
    ASSERT_TRUE(arena.RunUntil([&] { return guard.Position().z > 2.8F; }));
    arena.player->GetNode().SetPosition({0, 0, -8});
    EXPECT_TRUE(arena.RunUntil([&] { return Length(Flat(guard.Position()) - Vec3(0, 0, 1.5F)) < 0.55F; }, 4));
}

TEST(EnemyBehaviour, AnAttackerClosesInStrikesOnItsCooldownAndLetsGo) {
    Arena arena(kFiles);
    PlayerCtrl& player = arena.StartPlayer();
    arena.Overhear<VosselEnemyEvents>(arena.Place("Biter", {0, 3}, 1));
    ASSERT_TRUE(arena.RunUntil([&] { return player.Health() < 100; }, 3));
    // The whole approach up to the first hit, in order: it notices the player, runs, stops and
    // only then strikes.
    EXPECT_THAT(arena.heard, ElementsAre("OnTargetDetect", "OnRun", "OnIdle", "OnStartAttack"));

    // The first hit left 90. After 1.1 seconds the cooldown still holds, and within the next 1.5
    // two more blows bring 70.
    arena.RunSeconds(1.1F);
    EXPECT_EQ(player.Health(), 90);
    arena.RunSeconds(1.5F);
    EXPECT_EQ(player.Health(), 70);

    arena.heard.clear();
    player.GetNode().SetPosition({0, 0, -9});
    arena.RunSeconds(2);
    // Reading with at() makes the test fail with an exception if no event was raised at all, where
    // a plain index would be undefined.
    EXPECT_EQ(arena.heard.at(0), "OnEndAttack");
    EXPECT_THAT(arena.heard, Not(Contains("OnRun")));
    EXPECT_EQ(player.Health(), 70);
}

}  // namespace

}  // namespace Tarvenhold::Pivot
