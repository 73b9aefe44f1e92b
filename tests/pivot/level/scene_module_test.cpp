/*
 * Checks the course of the game through its stages and chapters: level-ups, the change of ground,
 * death, the end of the last stage and the start over. SceneModule tests start from a launched
 * world; the restart tests build two worlds in turn on one data folder, or on a copy taken while
 * the first still runs, as a kill would leave it. A level counts through all five stages, three in
 * the first chapter and two in the second, while a stage index starts again in each chapter. Much
 * is checked through the log, where reported level numbers start at 1.
 */
#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "events/ui_events.h"
#include "model/attack/player_tentacle.h"
#include "model/economy/currencies.h"
#include "model/flags/flags_storage.h"
#include "model/required_service.h"
#include "pivot/level/level_tracking.h"
#include "pivot/level/vossel_stages_so.h"
#include "pivot/player/camera_ctrl.h"
#include "pivot/player/player_ctrl.h"
#include "pivot/small_world.h"

using namespace engine;

namespace Tarvenhold::Pivot {
namespace {

using Oxa::UIEvents;

// False both for a node that does not exist and for one that is hidden, itself or through a
// parent. Where the difference matters, the tests call FindNode directly.
bool IsShown(std::string_view name) {
    const Node* node = Scenes::FindNode(name);
    return node && node->IsActiveInHierarchy();
}

// The fixture is itself the world, so tests call its methods directly. The destructor checks the
// log, so an error fails any of these tests, even one that does not look for it.
struct SceneModule : testing::Test, SmallWorld {
    SceneModule() { Launch(); }
    ~SceneModule() override { EXPECT_EQ(Logged("[error]"), 0); }

    // The stage that the player was last set up for. While the window between two stages is open
    // it lags behind the module's index: after the first level-up the module says 1 and this still
    // says 0.
    static int LoadedStage() { return RequiredService<PlayerCtrl>().Lvl(); }
    static std::pair<int, int> Place() { return {Module().CurrChapterIndex(), Module().CurrStageIndex()}; }
};

TEST_F(SceneModule, LevelsCountThroughTheChapters) {
    const VosselStagesSO& stages = *Module().StagesSO();
    // The first entry is 0, followed by 100 for each of the five stages, so the experience given
    // in the tests below reads as stages: 300 finishes three.
    EXPECT_THAT(stages.GetPlayerExp(), testing::ElementsAre(0, 100, 100, 100, 100, 100));
    EXPECT_EQ(stages.GetStageStateByPLevel(4).stage, stages.TryGetChapter(1)->TryGetStage(1));
    // Three stages of the first chapter come before it, so stage 1 of chapter 1 is level 3 + 1 =
    // 4. A place that does not exist gives 0, which is also the number of the first stage.
    EXPECT_EQ(stages.ChapterAndStageToPlayerLevel(1, 1), 4);
    EXPECT_EQ(stages.ChapterAndStageToPlayerLevel(1, 2), 0);
    // The nearest numbers on either side of the valid levels 0 to 4.
    for (const int level : {-1, 5}) {
        const StagePlace place = stages.GetStageStateByPLevel(level);
        EXPECT_FALSE(place.stage || place.chapterIndex || place.stageIndex) << level;
    }
}

TEST_F(SceneModule, TheNextStageLoadsOnlyWhenItsWindowCloses) {
    EXPECT_TRUE(UIEvents::IsWindowOpen(Screens::GameScreen));
    EXPECT_EQ(Logged("publisher level-started 1"), 1);
    EXPECT_EQ(Logged("level_complete"), 0);

    // The level-up itself reports the end of one stage and the start of the next and moves the
    // index on. The player keeps the old stage until the window is closed.
    Level().LevelUp();
    EXPECT_TRUE(UIEvents::IsWindowOpen(Screens::GoToNextLevel));
    EXPECT_FALSE(UIEvents::IsWindowOpen(Screens::PlayerInput));
    EXPECT_EQ(Logged("publisher level-completed 1"), 1);
    EXPECT_EQ(Logged("publisher level-started 2"), 1);
    EXPECT_EQ(Module().CurrStageIndex(), 1);
    EXPECT_EQ(LoadedStage(), 0);

    GoOn();
    EXPECT_EQ(LoadedStage(), 1);
    EXPECT_TRUE(UIEvents::IsWindowOpen(Screens::PlayerInput));
}

TEST_F(SceneModule, ASharedGroundStaysAndAnotherReplacesIt) {
    NextStage();
    RunSeconds(1.5F);
    EXPECT_EQ(Find("NearFloor").Position().y, 0);
    EXPECT_TRUE(IsShown("Stump")) << "a ground that stays extends its objects' lives";
    EXPECT_FALSE(IsShown("FarFloor"));

    NextStage();
    EXPECT_TRUE(IsShown("FarFloor"));
    // Both grounds exist during the change: the new one is shown at once while the old one is
    // still sinking.
    RunSeconds(0.5F);
    // A quarter of the two seconds, and so the curve at a quarter.
    EXPECT_NEAR(Find("NearFloor").Position().y, -2.5F, 0.2F);
    // What stands on the old ground shrinks while the ground sinks, and is gone when the two
    // seconds are over.
    EXPECT_NEAR(Find("Stump").LocalScale().y, 0.5F, 0.05F);
    RunSeconds(1.7F);
    EXPECT_FALSE(IsShown("NearFloor"));
    EXPECT_FALSE(Scenes::FindNode("Stump"));
    EXPECT_TRUE(IsShown("Well"));
    EXPECT_FALSE(Scenes::FindNode("SameWell"));
}

TEST_F(SceneModule, OneGainOfTwoLevelsChangesTheGround) {
    // 200 experience jumps from stage 0 to stage 2. Stage 1 shares the first ground, so the change
    // has to be worked out from the stage that was loaded, not from the one just before the new
    // one.
    Level().AddExp(200);
    GoOn();
    RunSeconds(2.2F);
    EXPECT_EQ(LoadedStage(), 2);
    EXPECT_TRUE(IsShown("FarFloor"));
    EXPECT_FALSE(IsShown("NearFloor"));
}

TEST_F(SceneModule, ASecondLevelUpBehindTheWindowStillChangesTheChapter) {
    // 300 experience reaches level 3, the first stage of the second chapter. The extra level-up
    // makes it 4 while the window is still open, and the new chapter must still be loaded, at its
    // second stage.
    Level().AddExp(300);
    Level().LevelUp();
    GoOn();
    EXPECT_FALSE(RequiredService<PlayerCtrl>().IsCanMove);
    ASSERT_TRUE(AwaitPlayScene());
    EXPECT_EQ(Place(), std::pair(1, 1));
    EXPECT_EQ(LoadedStage(), 1);
    EXPECT_TRUE(IsShown("NearFloor"));
}

TEST_F(SceneModule, TheLastStageResetsAllButTheWalletAndTheNumbersGoOn) {
    RequiredService<Currencies>().Transfer(CurrencyType::Soft, 50);
    Prefs::SetInt("eaten", 3);
    FlagsStorage::TryInit();
    FlagsStorage::SetFlag(7);
    // 500 experience finishes all five stages at once. No window follows; the play scene is loaded
    // again from the start.
    Level().AddExp(500);
    EXPECT_FALSE(UIEvents::IsAnyWindowOpen<Screens>());
    ASSERT_TRUE(AwaitPlayScene());
    EXPECT_EQ(Place(), std::pair(0, 0));
    EXPECT_EQ(RequiredService<Currencies>().GetBalance(CurrencyType::Soft), 50);
    EXPECT_FALSE(Prefs::HasKey("eaten"));
    EXPECT_FALSE(FlagsStorage::HasFlag(7)) << "what was opened is closed again";
    EXPECT_EQ(Logged("publisher level-completed 5"), 1);
    // The stage is the first one again, but its reported number continues after the 5 levels
    // already played.
    EXPECT_EQ(Logged("publisher level-started 6"), 1);
}

TEST(SceneModuleRestart, AGameClosedInItsLastFadeStartsOver) {
    const test::TemporaryFolder data;
    {
        SmallWorld world({.dataFolder = data.Path()});
        world.Launch();
        // The world ends right here, with the last stage finished and the new game not yet begun,
        // so the next launch finds a finished game on disk.
        world.Level().AddExp(500);
    }
    SmallWorld world({.dataFolder = data.Path()});
    world.Launch();
    ASSERT_TRUE(world.AwaitPlayScene());
    EXPECT_EQ(world.Level().Level(), 0);
    EXPECT_TRUE(UIEvents::IsWindowOpen(Screens::GameScreen));
    EXPECT_EQ(world.Logged("[error]"), 0);
}

// Writes to the file fail from the moment it is broken until a kill: a folder stands in its place, which no rename
// can replace, and the kill leaves the content it had.
TEST(SceneModuleRestart, AResetThatCannotSaveOneOfItsFilesIsCountedOnceAfterAKill) {
    for (const char* broken : {"prefs.json", "data.s"}) {
        SCOPED_TRACE(broken);
        const test::TemporaryFolder data;
        const test::TemporaryFolder afterTheKill;
        {
            SmallWorld world({.dataFolder = data.Path()});
            world.Launch();
            world.Level().AddExp(500);
            // The preferences must have reached the disk before the file is read below, because
            // its content is what the kill will leave.
            Prefs::SaveAndWait();
            const std::filesystem::path file = data.Path() / broken;
            std::string onDisk;
            {
                // The inner block closes the stream before the file is removed, which some
                // platforms refuse for an open file. Binary mode keeps the bytes as they are.
                std::ifstream in(file, std::ios::binary);
                onDisk.assign(std::istreambuf_iterator<char>(in), {});
            }
            std::filesystem::remove(file);
            std::filesystem::create_directories(file / "in the way");
            ASSERT_TRUE(world.AwaitPlayScene());
            // The comparison yields 1 or 0, so the warning is expected once when the preferences
            // cannot be written and not at all for the other file.
            EXPECT_EQ(world.Logged("[warning] The new game is not saved"), std::string_view(broken) == "prefs.json");
            world.RunSeconds(2);
            Prefs::SaveAndWait();
            // Copied while the world still lives, so that nothing saved at its end gets into what
            // the kill leaves.
            std::filesystem::copy(data.Path(), afterTheKill.Path(), std::filesystem::copy_options::recursive);
            // Puts the old content back in place of the blocking folder: one file is from before
            // the reset, while the rest of the folder is from after it.
            std::filesystem::remove_all(afterTheKill.Path() / broken);
            std::ofstream(afterTheKill.Path() / broken, std::ios::binary) << onDisk;
        }
        SmallWorld world({.dataFolder = afterTheKill.Path()});
        world.Launch();
        // If the files left behind still hold the finished level, the launch goes through the
        // reset again, and the new play scene has to be awaited.
        if (world.Level().IsMaxLevel()) {
            ASSERT_TRUE(world.AwaitPlayScene());
        }
        EXPECT_EQ(world.Level().Level(), 0);
        EXPECT_EQ(world.Logged("publisher level-started 6"), 1) << "the finished game is counted once";
    }
}

TEST(SceneModuleRestart, AKillAfterAFinishedStageKeepsIt) {
    const test::TemporaryFolder data;
    const test::TemporaryFolder afterTheKill;
    {
        SmallWorld world({.dataFolder = data.Path()});
        world.Launch();
        world.Level().LevelUp();
        world.GoOn();
        // The second window is never closed, so level 2 is reached without its stage being loaded,
        // and it must be on disk already.
        world.Level().LevelUp();
        // What a kill would leave now: no focus was lost, and no scene has ended.
        std::filesystem::copy(data.Path(), afterTheKill.Path(), std::filesystem::copy_options::recursive);
    }
    SmallWorld world({.dataFolder = afterTheKill.Path()});
    world.Launch();
    EXPECT_EQ(world.Level().Level(), 2);
}

TEST(SceneModuleRestart, AStoredLevelOrExperienceBeyondTheLastStageIsReportedAndNoNumberWraps) {
    const struct {
        int level;
        float experience;
        const char* warning;
    } cases[] = {
        {std::numeric_limits<int>::max(), 0, "[warning] The stored level 2147483647 lies beyond the last stage"},
        {6, 0, "[warning] The stored level 6 lies beyond the last stage"},
        {1, 1e30F, "[warning] The stored experience 1e+30 at level 1 reaches beyond the last stage"}};
    for (const auto& [level, experience, warning] : cases) {
        SCOPED_TRACE(warning);
        const test::TemporaryFolder data;
        {
            SmallWorld world({.dataFolder = data.Path()});
            world.Launch();
            world.Level().SetLevel(level);
            // Written straight into the save data, because AddExp would turn the experience into
            // levels before it could be stored.
            world.Level().GetData().As<LevelSaveData>()->currExp = experience;
        }
        SmallWorld world({.dataFolder = data.Path()});
        world.Launch();
        EXPECT_EQ(world.Logged(warning), 1);
        world.Level().AddExp(1);
        ASSERT_TRUE(world.AwaitPlayScene());
        EXPECT_EQ(world.Level().Level(), 0);
        EXPECT_EQ(world.Logged("publisher level-started 6"), 1) << "the five stages are counted, and no more";
        // A negative number in the report would be the sign of an overflow in the count.
        EXPECT_EQ(world.Logged("publisher level-started -"), 0);
        EXPECT_EQ(world.Logged("publisher level-completed 5"), 1) << "the end of the game is the level that counts";
        // Without a number the text matches every completed level, so this shows that the skipped
        // stages are not reported one by one.
        EXPECT_EQ(world.Logged("publisher level-completed"), 1);
    }
}

TEST(SceneModuleRestart, AStoredCountOfLevelsPlayedThatIsNoneIsReportedAndCountsAsNothing) {
    const struct {
        const char* stored;
        int firstReported;
    } cases[] = {{"7", 8}, {"\"7\"", 1}, {"2.5", 1}, {"1e20", 1}, {"-3", 1}};
    for (const auto& [stored, firstReported] : cases) {
        SCOPED_TRACE(stored);
        const test::TemporaryFolder data;
        // The value is pasted in as raw JSON, so the quoted 7 arrives as a string and not as a
        // number.
        Files::Write(data.Path() / "prefs.json", fmt::format(R"({{"TrackedLevelOffset": {}}})", stored));
        SmallWorld world({.dataFolder = data.Path()});
        world.Launch();
        EXPECT_EQ(world.Logged(fmt::format("publisher level-started {}", firstReported)), 1);
        // The comparison is 1 for the four bad values and 0 for the good one, which must give no
        // warning.
        EXPECT_EQ(world.Logged("[warning] The stored count of levels played before"), firstReported == 1);
    }
}

TEST_F(SceneModule, DeathCostsAQuarterOfTheStagesExperience) {
    NextStage();
    RunSeconds(2);  // nothing hurts the player while its stage changes
    Level().AddExp(40);
    RequiredService<PlayerCtrl>().TakeDamage(1e6F);
    EXPECT_EQ(Level().Level(), 1);
    // The loss is a quarter of the 40 gained in this stage, 10, and not of the 100 that the stage
    // takes; the level itself is kept.
    EXPECT_EQ(Level().CurrExp(), 30);
    EXPECT_EQ(Logged("publisher level-failed 2"), 1);
    EXPECT_EQ(Logged("Progression:level_fail:level_02"), 1);
}

// Over the burst while the creature is away, whole in the view although the creature died at its edge, and gone
// once the creature is back elsewhere: never dragged off the screen by the view that travels to the spawn point.
TEST_F(SceneModule, TheDeathsTextStaysInViewUntilTheCreatureIsBack) {
    NextStage();
    RunSeconds(2);
    Level().AddExp(40);
    PlayerCtrl& player = RequiredService<PlayerCtrl>();
    // With no target the camera stays where it is, so moving the player really brings him to the
    // edge of the view.
    RequiredService<CameraCtrl>().SetupTargeting(nullptr, false);
    const Camera& camera = *Camera::Main();
    const Node& eye = camera.GetNode();
    // The distance along the camera's view direction, which the viewport point needs as its third
    // value to land at the player's depth.
    const float depth = Dot(player.Position() - eye.Position(), eye.Forward());
    // A point 3 percent in from the side of the view. Its height is dropped and the player's own
    // is put back, so he stays on the ground.
    player.GetNode().SetPosition(camera.ViewportToWorldPoint({0.03F, 0.5F, depth}) * Vec3(1, 0, 1) +
                                 Vec3(0, player.Position().y, 0));
    RunFrames(1);
    player.TakeDamage(1e6F);
    // Finds the visible label of this loss, a quarter of 40, or null. It is searched for anew each
    // frame and never kept, as the label may vanish in between.
    const auto text = [] {
        const std::vector<WorldText*> texts = Scenes::FindAll<WorldText>();
        const auto found = std::ranges::find_if(texts, [](const WorldText* label) {
            return label->GetNode().IsActiveInHierarchy() && label->GetText() == "-10 XP";
        });
        return found == texts.end() ? nullptr : *found;
    };
    ASSERT_TRUE(text());
    for (int frames = 0; !player.IsAlive(); ++frames) {
        // Ends the loop if the player never comes back to life.
        ASSERT_LT(frames, 200);
        RunFrames(1);
        const WorldText* label = text();
        // The text may be gone before the player is back; it only must not leave the view while it
        // is shown.
        if (!label) continue;
        const Bounds box = label->WorldBounds();
        // Two opposite corners of the box stand for the whole text.
        for (const Vec3& corner : {box.Min(), box.Max()}) {
            const Vec3 seen = camera.WorldToViewportPoint(corner);
            EXPECT_TRUE(seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1) << frames;
        }
    }
    EXPECT_FALSE(text());
}

TEST_F(SceneModule, ACompletedStageReportsItsShares) {
    PlayerCtrl::EXP_FROM_SKIN() = 12.5F;
    PlayerTentacle::SharedTimers() = {.DamageTargetStateTime = 1, .OtherStatesTime = 3};
    // Walking took 3 of 4 seconds, hence 75 and 25 percent. Of the stage's 100 experience 12.5
    // came from the skin; that is printed as 12 and the remaining 87.5 as 88, so the two still add
    // up to 100.
    Level().LevelUp();
    // One line, as every text of the log is.
    EXPECT_EQ(Logged("WALK = 75%;\\nATTACK = 25%;\\nEXP_FROM_SKIN = 12%;\\nEXP_FROM_TENTACLES = 88%."), 1);
    // The first report has cleared the counters. With no time measured the shares must come out as
    // 0 and not as a division by zero, and experience without a skin share counts for the
    // tentacles.
    Level().LevelUp();
    EXPECT_EQ(Logged("WALK = 0%;\\nATTACK = 0%;\\nEXP_FROM_SKIN = 0%;\\nEXP_FROM_TENTACLES = 100%."), 1);
    // 125.9 seconds are 2 minutes and 5.9 seconds; the fraction is cut off, not rounded up.
    EXPECT_EQ(LevelTracking::FormatTime(125.9F), "02:05");
}

TEST_F(SceneModule, TheDebugStepDownCrossesChaptersAndStopsAtTheFirstStage) {
    Module().LevelDownHandler();
    EXPECT_EQ(Logged("Already at first chapter"), 1);
    // Level 3 with 10 left over, at the first stage of the second chapter. One step down therefore
    // has to load the first chapter again at its last stage, and it drops the 10.
    Level().AddExp(310);
    GoOn();
    ASSERT_TRUE(AwaitPlayScene());
    RunFrames();
    Module().LevelDownHandler();
    ASSERT_TRUE(AwaitPlayScene());
    EXPECT_EQ(Place(), std::pair(0, 2));
    EXPECT_EQ(Level().CurrExp(), 0);
}

}  // namespace
}  // namespace Tarvenhold::Pivot
