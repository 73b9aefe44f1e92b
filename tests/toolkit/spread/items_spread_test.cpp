/*
 * Checks spreads, which send pooled items from a spawn point to a target along curves, driven by
 * fixed steps. A spread is started with shared settings and optional overrides, and its id serves
 * to stop it later. Run wires callbacks that collect starting items and count ended ones, while
 * the pools' own counts show what is still flying and which effects were made. Expected numbers
 * rest on fixed steps of 0.02 seconds.
 */
#include "engine/render/particle_system.h"
#include "toolkit/pool/raw_fx_pool.h"
#include "toolkit/spread/items_spread_base.h"
#include "toolkit/toolkit_app.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;

enum class Loot { Coin, Gem };
ENGINE_ENUM(Loot, Coin, Gem)

struct LootItems : SpreadItemsBaseSO<Loot> {};
struct LootSpread : ItemsSpreadBase<Loot, LootItems> {};

class SpreadTest : public testing::Test {
protected:
    void SetUp() override { target->SetPosition({10, 0, 0}); }
    // Frames and fixed steps do not run in pairs, so this runs frames until the step counter
    // itself has advanced by count.
    void Steps(int count) {
        const std::int64_t last = Time::FixedStepCount() + count;
        while (Time::FixedStepCount() < last) app.RunFrames();
    }
    /// Starts with the settings below, noting each item that sets out and counting those that end.
    std::uint64_t Run(const OverrideSettings& overrides = {}) {
        const auto onStart = [this](ItemOnPathStartData data) {
            started.push_back(data.item);
            return data;
        };
        const auto onEnd = [this](ItemOnPathEndData data) {
            ++ended;
            return data;
        };
        return spread.RunSpread(target, Loot::Coin, settings, overrides, nullptr, nullptr, onStart, onEnd);
    }
    static int Flying() { return ItemsPool<SpreadItem>::Instance().GetDebugInfo().active; }
    // Counts resting effects too, so zero means that none was ever made.
    static int Effects() { return RawFXPool::Instance().GetDebugInfo().Total(); }

    // Of the two entries that serve Coin, the one without a resourceType holds the item and the
    // other is empty. Nothing is listed for Gem, which a test below relies on.
    TestApp app = ToolkitApp<LootItems, LootSpread>({
        {"Puff.yaml", "components: [ParticleSystem]"},
        {"Coin.yaml", "components: [SpreadItem: {endPathFX: {prefab: /Puff, scale: 2}}]"},
        {"Items.yaml", "{asset: LootItems, cTypeToPrefabs: [{spreadItems: [/Coin]}, {resourceType: Coin}]}"},
        {"Chest.yaml", "components: [LootSpread: {defaultSpawnTransform: ., defaultSpreadItemsSO: /Items}]"},
    });
    LootSpread& spread = *app.Spawn("Chest").GetComponent<LootSpread>();
    Node* target = Node::Create("Purse");
    // Tests change these settings before starting a spread. Items leave 0.205 seconds apart and
    // fly for 0.99 seconds; neither is a whole number of steps, which keeps the expected counts
    // clear of rounding at a step's edge.
    std::shared_ptr<LootSpread::Settings> settings = std::make_shared<LootSpread::Settings>(LootSpread::Settings{
        {.itemFlyDuration = 0.99F, .speedCurve = Curve::Linear(0, 0, 1, 1), .spawnDelayRange = {0.205F, 0.205F}}});
    std::vector<Handle<SpreadItem>> started;
    int ended = 0;
};

TEST_F(SpreadTest, AnItemFliesItsPathAndArrivesOneStepAfterReachingTheTarget) {
    settings->useYOffsetOverTime = settings->useDirSpread = true;
    settings->yOffsetOverTime = {Curve::Linear(0, 0, 1, 1), 2};
    settings->DirSpreadPowerOverTime = {Curve::Constant(1)};
    settings->horizontalSpreadRange = {180, 180};
    settings->verticalSpreadRange = {0, 0};
    const std::uint64_t id = Run();
    Steps(1);
    ASSERT_EQ(started.size(), 1);
    // With true the spread merely stops spawning, and the item already under way finishes its
    // flight.
    EXPECT_TRUE(spread.StopSpread(id, true));
    Steps(50);
    // 50 steps make 1 second, just past the 0.99 of the flight. The target is at (10, 0, 0), the
    // height curve ends at 1 times 2, and the sideways push of power 1, turned by 180 degrees,
    // adds -1 on z.
    EXPECT_THAT(started[0]->GetNode().Position(), IsNear({10, 2, -1}));
    EXPECT_EQ(ended, 0);
    Steps(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Flying(), 0);
    EXPECT_THAT(app.Find("Puff").LocalScale(), IsNear(Vec3(2)));
    // The id is forgotten once the stopped spread has no items left.
    EXPECT_FALSE(spread.StopSpread(id, true));
}

TEST_F(SpreadTest, TheRateCarriesOverAndAFixedDurationEndsTheSpawning) {
    settings->spawnMode = SpawnMode::ItemsPerSecod;
    settings->itemsSpawnRate = 30;
    settings->useFixedSpreadDuration = true;
    Run();
    Steps(1);
    // 30 items a second is 0.6 per step, so the first step yields none. The fraction has to be
    // carried over, reaching 1.2 on the second step, or nothing would ever spawn.
    EXPECT_EQ(started.size(), 0);
    EXPECT_EQ(Run({.overrideSpreadLifetime = true, .spreadLifetime = 1}), 2);
    Steps(150);
    // 30 a second over the overridden lifetime of one second accounts for the 30 items. 150 steps
    // leave the last of them time to arrive.
    EXPECT_EQ(ended, 30);
}

TEST_F(SpreadTest, APauseHoldsEverythingButAStopEndsItemsWithoutEffects) {
    const std::uint64_t id = Run();
    Steps(25);
    spread.isPaused = true;
    Steps(100);
    // Items left at about 0, 0.205 and 0.41 seconds, which makes three in half a second. The 100
    // paused steps would otherwise have been enough to land them and spawn more.
    EXPECT_EQ(Flying(), 3);
    spread.StopAllSpreads(false);
    // Stopping with false ends flying items at once, even during a pause. Their end callbacks run
    // inside the call, and no effect is made.
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(Flying() + Effects(), 0);
    Steps(1);
    EXPECT_FALSE(spread.StopSpread(id, false));
}

TEST_F(SpreadTest, SurvivesTheLossOfAnItemAndOfTheTarget) {
    Run();
    Steps(25);
    started[0]->ReturnToPool();
    started[1]->GetNode().Destroy();
    Steps(2);
    target->Destroy();
    Steps(100);
    // The item returned early and the destroyed one get no end callback. The target goes before
    // the fourth item is due at 0.615 seconds, so the third is the one end counted.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Flying(), 0);
}

TEST_F(SpreadTest, WarnsOfWhatIsMissingButNotOfACancelledItem) {
    using testing::HasSubstr;
    // Ids start at 1, which leaves 0 free to mean that no spread was started.
    EXPECT_EQ(spread.RunSpread(nullptr, Loot::Coin, settings), 0);
    EXPECT_EQ(spread.RunSpread(target, Loot::Coin), 0);
    settings->useCustomItemsList = true;
    EXPECT_EQ(Run(), 0);
    settings->useCustomItemsList = false;
    // An override that is switched on but has no point is not replaced by the default spawn
    // transform; it leads to a warning.
    Run({.overrideSpawnPoint = true});
    spread.RunSpread(target, Loot::Gem, settings);
    // The callback cancels the item before it is created. That is a valid choice of the caller, so
    // the log must stay silent about it.
    spread.RunSpread(target, Loot::Coin, settings, {}, nullptr, [](ItemPreCreateData data) {
        data.cancelSpawn = true;
        return data;
    });
    Steps(1);
    EXPECT_THAT(app.Log(),
                testing::ElementsAre(HasSubstr("endPoint Transform is null."), HasSubstr("spread setting is null."),
                                     HasSubstr("SpreadItemsSO is null."), HasSubstr("spawnTransform is null"),
                                     "[warning] ItemsSpreadBase - prefab of type Gem is null"));
    EXPECT_EQ(Flying(), 0);
}

TEST_F(SpreadTest, ASteadySpreadAllocatesNothing) {
    settings->onEndSpawnFX = false;
    // Bypasses Run, whose start callback pushes into a growing vector and would add allocations of
    // its own.
    spread.RunSpread(target, Loot::Coin, settings);
    // Four seconds cover several whole flights, so the item pool has reached its working size
    // before anything is measured.
    Steps(200);
    EXPECT_EQ(AllocationsIn([&] { Steps(100); }), 0);
}

}  // namespace
}  // namespace Oxa
