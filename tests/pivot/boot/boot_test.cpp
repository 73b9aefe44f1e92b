/*
 * Checks how a game starts: which balance set a remote value picks, how the play scene waits for
 * the remote configuration, and what a saved game brings back. The tests drive a SmallWorld,
 * either launched as a whole or given one named scene, and then read the registered services.
 * Where a test needs files before the launch, or a second run on the same files, it owns the data
 * folder and passes in the path, so the folder outlives the worlds that use it.
 */
#include <fstream>

#include "engine/content/content.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"
#include "model/economy/currencies.h"
#include "model/required_service.h"
#include "pivot/boot/vossel_player_settings_so.h"
#include "pivot/interactive/interactive_objects_manager.h"
#include "pivot/interactive/inventory.h"
#include "pivot/interactive/key_item_spawn_tracker.h"
#include "pivot/small_world.h"

using namespace engine;

namespace Tarvenhold::Pivot {
namespace {

TEST(Boot, TheRemoteKeyChoosesTheBalanceSet) {
    // Key 1 picks the brisk set. Key 9 belongs to no set here and must fall back to the same
    // settings as 0.
    for (const auto& [key, id] :
         {std::pair{1, "pivot/balance/brisk/Player"}, {0, "pivot/balance/Player"}, {9, "pivot/balance/Player"}}) {
        const test::TemporaryFolder data;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the world is made and can read it.
        std::ofstream(data.Path() / "remote-config.json") << "{\"BalanceType\": " << key << "}";
        SmallWorld world({.dataFolder = data.Path()});
        world.Launch();
        const auto& settings = RequiredService<VosselPlayerSettingsSO>();
        EXPECT_EQ(settings.Id(), id);
        // The id alone would not show that the player was built from the chosen set, so his
        // maximum health is compared with it too.
        EXPECT_EQ(RequiredService<PlayerVosselContext>().health.Max(),
                  settings.InitialStatsLayer()->GetInitialStat(StatType::Hp));
    }
}

TEST(Boot, HoldsThePlaySceneBackWhileTheRemoteConfigurationIsLate) {
    SmallWorld world;
    App::SetOnline(false);
    world.LoadScene("PivotBoot");
    world.RunSeconds(2.6F);
    ASSERT_FALSE(Oxa::ServicesStorage::GetService<PlayerVosselContext>());
    EXPECT_EQ(Scenes::Current(), "PivotBoot");

    // The network is never switched on again in this test, so the wait for the configuration must
    // end by itself, and without an error in the log.
    ASSERT_TRUE(world.AwaitPlayScene());
    EXPECT_EQ(world.Module().CurrStageIndex(), 0);
    EXPECT_EQ(world.Logged("[error]"), 0);
}

TEST(Boot, APlaySceneWithoutItSaysSoAndLoadsNoStage) {
    SmallWorld world;
    world.LoadScene("VosselPrototype");
    world.RunSeconds(1);
    EXPECT_EQ(world.Logged("LOADED NOT FROM INIT SCENE!"), 1);
    // The chapter index stays at -1 as long as no stage has been loaded.
    EXPECT_EQ(world.Module().CurrChapterIndex(), -1);
}

TEST(Boot, SavesOnLosingTheFocus) {
    SmallWorld world;
    world.Launch();
    // Without this check, a file already written by the launch would let the last line pass even
    // if the loss of focus saved nothing.
    ASSERT_FALSE(std::filesystem::exists(App::DataFolder() / "data.s"));
    App::SetFocus(false);
    world.RunFrames();
    EXPECT_TRUE(std::filesystem::exists(App::DataFolder() / "data.s"));
}

TEST(Boot, ARestartInMidStageRestoresEverything) {
    const test::TemporaryFolder data;
    float money = 0;
    {
        SmallWorld world({.dataFolder = data.Path()});
        world.Launch();
        world.NextStage();
        world.Level().AddExp(12.5F);
        RequiredService<Currencies>().Transfer(CurrencyType::Soft, 33);
        // The balance is read back rather than taken to be 33, so the test does not depend on what
        // the player owned before the transfer.
        money = RequiredService<Currencies>().GetBalance(CurrencyType::Soft);
        RequiredService<Inventory>().AddItem(KeyItemType::Map, 2);
        RequiredService<KeyItemSpawnTracker>().RecordSpawnedItem(5, KeyItemType::Map, 2);
        RequiredService<InteractiveObjectsManager>().SetActivated(4, true);
    }
    SmallWorld world({.dataFolder = data.Path()});
    world.Launch();
    EXPECT_EQ(world.Module().CurrStageIndex(), 1);
    EXPECT_EQ(world.Level().CurrExp(), 12.5F);
    EXPECT_EQ(RequiredService<Currencies>().GetBalance(CurrencyType::Soft), money);
    EXPECT_EQ(RequiredService<Inventory>().ToString(), "Map: 2");
    EXPECT_EQ(RequiredService<KeyItemSpawnTracker>().GetSpawnedCount(5, KeyItemType::Map), 2);
    EXPECT_TRUE(RequiredService<InteractiveObjectsManager>().IsActivated(4));
    EXPECT_EQ(world.Logged("level_start"), 0) << "the stage's start was reported before the restart";
}

}  // namespace
}  // namespace Tarvenhold::Pivot
