/*
 * Places snacks within touch of the player's body and checks what is swallowed, what it pays and
 * when it returns to the pool. Each test starts a player in its own Arena and lets game time pass,
 * since the eating happens while the arena runs. A snack's reference stays in use after its death,
 * because a pooled object lives on for another life.
 */
#include "pivot/arena.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

const std::map<std::string, std::string> kSnack = {{"Snack.yaml", R"(
base: /pivot/enemies/archetypes/Prop
scale: 0.4
components: [StageEdibleObject: {reward: {exp: 10, currencyPacks: [{amount: 8}]}}])"}};

TEST(BodyEating, SwallowsLowerTiersTogetherForADividedRewardInEveryLife) {
    Arena arena(kSnack);
    arena.StartPlayer();
    for (int round = 1; round <= 2; ++round) {
        const StageEdibleObject& left = arena.Place("Snack", {-0.7F, 0}, -1);
        const StageEdibleObject& right = arena.Place("Snack", {0.7F, 0}, -1);
        ASSERT_TRUE(arena.RunUntil([&] { return !left.IsAlive(); }, 0.1F));
        EXPECT_FALSE(right.IsAlive());

        // Death and pooling are separate steps: the mouthful is dead first, has been drawn to the
        // player by about 0.5 s, and is pooled by about 0.7 s.
        arena.RunSeconds(0.5F);
        EXPECT_FALSE(left.IsInPool());
        EXPECT_LT(Length(Flat(left.Position() - arena.player->Position())), 0.1F);
        arena.RunSeconds(0.2F);
        EXPECT_TRUE(left.IsInPool());
        // Each snack pays a quarter of its content's reward, 10 / 4 = 2.5 and 8 / 4 = 2, so a pair
        // adds 5 experience and 4 money a round.
        EXPECT_FLOAT_EQ(arena.Exp(), 5.0F * round);
        EXPECT_FLOAT_EQ(arena.Money(), 4.0F * round);
        EXPECT_FLOAT_EQ(PlayerCtrl::EXP_FROM_SKIN(), 5.0F * round);
    }
}

TEST(BodyEating, LeavesItsOwnTierHigherOnesAndWhatIsHeld) {
    Arena arena(kSnack);
    arena.StartPlayer();
    const StageEdibleObject& equal = arena.Place("Snack", {-0.7F, 0}, 0);
    const StageEdibleObject& higher = arena.Place("Snack", {0.7F, 0}, 1);
    StageEdibleObject& held = arena.Place("Snack", {0, 0.7F}, -1);
    held.SetPlayerIsFocusedToAttack(5, true);
    arena.RunSeconds(0.3F);
    EXPECT_TRUE(equal.IsAlive() && higher.IsAlive() && held.IsAlive());

    held.SetPlayerIsFocusedToAttack(5, false);
    arena.RunSeconds(0.1F);
    EXPECT_FALSE(held.IsAlive());
}

TEST(BodyEating, WhatTouchedItAtItsDeathIsOutOfReachAfterTheRespawn) {
    Arena arena(kSnack);
    PlayerCtrl& player = arena.StartPlayer();
    player.GetNode().SetPosition({9, 0, 9});
    StageEdibleObject& snack = arena.Place("Snack", {9.7F, 9}, -1);
    snack.SetPlayerIsFocusedToAttack(5, true);
    arena.RunSeconds(0.2F);

    player.TakeDamage(500);
    // Let go while the player is dead, so only the distance to the respawn point spares it.
    snack.SetPlayerIsFocusedToAttack(5, false);
    ASSERT_TRUE(arena.RunUntil([&] { return player.IsAlive(); }, 5));
    arena.RunSeconds(0.2F);
    EXPECT_TRUE(snack.IsAlive());
}

TEST(BodyEating, AMouthfulThatIsPooledStillPaysButItsNextLifeIsLeftAlone) {
    for (const bool reused : {false, true}) {
        Arena arena(kSnack);
        arena.StartPlayer();
        StageEdibleObject& snack = arena.Place("Snack", {0.7F, 0}, -1);
        arena.RunSeconds(0.2F);
        snack.ForceDespawn();
        // This takes the pooled object out again, so `snack` now names the new life at x = 6.
        if (reused) arena.Place("Snack", {6, 0}, -1);
        arena.RunSeconds(1);

        EXPECT_EQ(arena.Exp(), reused ? 0 : 2.5F);
        EXPECT_EQ(snack.IsInPool(), !reused);
        if (reused) {
            EXPECT_EQ(snack.Position().x, 6);
        }
    }
}

}  // namespace

}  // namespace Tarvenhold::Pivot
