/*
 * Checks the numbers behind a creature: layered stats, health and its regeneration, experience
 * levels and timed boosts. Most tests collect events in a string or list and compare the whole
 * sequence, so a missing, extra or reordered event fails as surely as a wrong value.
 */
#include "model/boosters/boosters_context.h"
#include "model/model_app.h"
#include "model/stats/health.h"
#include "model/stats/health_regeneration.h"

namespace Tarvenhold {
namespace {

using testing::ElementsAre;
using enum StatType;

TEST(StatsComparer, AddsLayersUpWhenTheySaySo) {
    TestStats stats;
    stats.Set(Damage, 3);
    int changes = 0;
    stats.comparer.OnStatsChanged.Add([&] { ++changes; });

    const auto extra = std::make_shared<StatsLayer>();
    // Damage is listed twice on purpose: the sum uses the last entry, 3 + 7 = 10, while
    // GetInitialStat returns the first. Adding the same layer twice counts it once.
    extra->baseStatsList = {{Damage, 1}, {Damage, 7}};
    stats.comparer.AddLayer(extra);
    stats.comparer.AddLayer(extra);
    extra->Set(StatLayerType::Percent, Damage, 0.5F);
    stats.comparer.Recalculate();
    EXPECT_EQ(stats.comparer[Damage], 10);
    EXPECT_EQ(extra->GetInitialStat(Damage), 1);
    // A value set on a layer takes effect only after the layer announces it; the Recalculate above
    // still gave 10. Now the percentage applies to the sum: (3 + 7) * 1.5 = 15.
    extra->InvokeStatsChanged();
    EXPECT_EQ(stats.comparer[Damage], 15);

    stats.comparer.AutoRecalculate = false;
    stats.comparer.RemoveLayer(extra);
    EXPECT_EQ(stats.comparer[Damage], 15);
    stats.comparer.Recalculate();
    EXPECT_EQ(stats.comparer[Damage], 3);
    // A removed layer no longer reaches the comparer, so its announcement must not ask for a
    // recalculation.
    extra->InvokeStatsChanged();
    EXPECT_FALSE(stats.comparer.RequireRecalculate);
    EXPECT_EQ(changes, 3);
}

TEST(Health, DiesOnceAndIgnoresAllUntilRevived) {
    test::TestApp app;
    Health health;
    health.Init(100, 20);
    std::string heard;
    health.OnHpChanged.Add([&] { heard += fmt::format("{} ", health.Curr()); });
    health.OnDead.Add([&] { heard += "dead "; });

    health.TakeDamage(-1);
    health.TakeDamage(30);
    health.TakeDamage(30);
    health.TakeHeal(30);
    health.Revive(0.5F);
    health.TakeHeal(80);
    health.TakeDamage(100);
    // With false as the last argument the health is refilled but the dead state stays. The 150 is
    // not cut to the maximum of 100, unlike the heal above, which stops there.
    health.Init(100, 150, false);
    EXPECT_EQ(heard, "0 dead 50 100 0 dead 150 ");
    EXPECT_TRUE(health.IsDead());
}

TEST(HealthRegeneration, WaitsAfterDamageAndThenHealsAtItsRate) {
    using enum HealthRegeneration::RegenerationType;
    // Healing starts 3 seconds after the damage and the runs end at 4.8. A rate of 0.5 heals at 3,
    // 3.5, 4 and 4.5: four times 2, or four times 2% of 200. A rate of 0 acts as one second, which
    // leaves two heals.
    const std::tuple<HealthRegeneration::RegenerationType, float, float> cases[] = {
        {Flat, 0.5F, 108}, {Percentage, 0.5F, 116}, {Flat, 0, 104}};
    for (const auto& [type, rate, healed] : cases) {
        test::TestApp app;
        TestStats stats;
        stats.Set(HpRegenAmount, 2);
        stats.Set(HpRegenRate, rate);
        stats.Set(HpNoRegenDelayOnDamaged, 3);
        Health health;
        health.Init(200);
        HealthRegeneration regeneration(health, stats.comparer, type);
        // The condition is always false, so the run lasts its full time and Update is called at
        // each check.
        const auto run = [&](float seconds) { app.RunUntil([&] { return regeneration.Update(), false; }, seconds); };

        run(1);
        health.TakeDamage(100);
        run(2.9F);
        EXPECT_EQ(health.Curr(), 100);
        run(1.9F);
        EXPECT_EQ(health.Curr(), healed);
    }
}

TEST(ExpLevel, CarriesOverIntoLevelsAndResetsOnAMissingRecord) {
    TestLevel level;
    std::vector<std::string> heard;
    level.OnLevelChangedEvent.Add([&](int value) { heard.push_back(fmt::format("level {}", value)); });
    level.OnExpChangedEvent.Add([&](float value) { heard.push_back(fmt::format("exp {}", value)); });

    // Two levels are gained but announced once, with the remaining 5 carried over. Experience may
    // drop below zero without costing a level.
    level.AddExp(35);
    level.AddExp(-7);
    level.LevelUp();
    level.AddExp(100);
    EXPECT_EQ(level.ExpProgress(), 0);
    level.LoadData(nullptr);
    EXPECT_THAT(heard, ElementsAre("level 2", "exp 5", "exp -2", "level 3", "exp 0", "exp 100", "exp 0", "level 0"));
}

TEST(ExpLevel, KeepsAStoredLevelBeyondItsTable) {
    TestLevel level;
    const auto record = std::make_shared<LevelSaveData>();
    record->currLevel = 9;
    level.LoadData(record);
    EXPECT_EQ(level.Level(), 9);
    EXPECT_EQ(level.MaxExp(), 0);
    EXPECT_EQ(level.PrevMaxExp(), 30);
    EXPECT_EQ(level.PrevLevelData().reqExp, 30);
}

TEST(BoostersContext, RestartsARunningBoostAndEndsOneATick) {
    TestStats stats;
    stats.Set(Damage, 10);
    BoostersContext boosters;
    stats.comparer.AddLayer(boosters.BoostersStatsLayer());
    std::string heard;
    boosters.OnAddBoost.Add([&](const BoostData& boost) { heard += fmt::format("+{} ", boost.value); });
    boosters.OnRemoveBoost.Add([&](const BoostData& boost) { heard += fmt::format("-{} ", boost.value); });

    const BoostData weak{Damage, StatLayerType::Percent, 0.5F, 2};
    const BoostData strong{Damage, StatLayerType::Percent, 1, 2};
    boosters.AddBoost(weak);
    boosters.BoostsTick(1.5F);
    // Adding a running boost again restarts its time without a second event.
    boosters.AddBoost(weak);
    boosters.AddBoost(strong);
    boosters.BoostsTick(1.5F);
    // The two boosts do not add up: 10 * (1 + 1) = 20, not 25.
    EXPECT_EQ(stats.comparer[Damage], 20);
    // Both boosts have run out by now, but one tick removes only one, so the strong boost needs
    // the empty tick below.
    boosters.BoostsTick(1);
    EXPECT_EQ(heard, "+0.5 +1 -0.5 ");
    boosters.BoostsTick(0);
    EXPECT_EQ(stats.comparer[Damage], 10);
}

}  // namespace
}  // namespace Tarvenhold
