/*
 * Runs the framework's demo game with phase lists written in the tests, and checks which phase
 * follows which, what is saved and what the debug panel shows. Game builds a first scene around a
 * phase list and starts it. From there AwaitLevel waits for a level and hands out its controller,
 * through which a test ends the level. Most results are read from the log, since the phases used
 * here share one scene. Saves are checked by starting a second game on the same folder.
 */
#include "app/types.h"
#include "engine/core/guard.h"
#include "engine/debug/gui.h"
#include "engine/input/screen.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "framework/data/objects_factory.h"
#include "framework/demo/scene_ctrl.h"
#include "framework/options/ui_options.h"
#include "framework/phaser/first_load.h"
#include "framework/saves/binary_serializer.h"
#include "framework/saves/data_manager.h"
#include "playtest/onlooker.h"
#include "playtest/script.h"
#include "support/test_app.h"

namespace CorvelFramework {
namespace {

using namespace engine;
namespace fs = std::filesystem;

/// The demo's level, under a name by which a test can tell the phases apart.
struct NamedPhase final : ABasePhaseData {
    std::string GameScene() const override {
        // The scene is the same for each phase, so this line is the trace that Pass reads back.
        Log::Info("phase {}", name);
        return "Demo";
    }
    std::string name;
    ENGINE_FIELDS(NamedPhase, name)
};

// A is played once, while B and C may come again. Several tests below rest on this difference.
constexpr const char* kThreePhases =
    "{UseStartPhaseIndex: false, Levels: [{type: NamedPhase, name: A, Type: OneTimePlay}, {type: NamedPhase, name: B}, "
    "{type: NamedPhase, name: C}]}";

struct Game : test::TestApp {
    explicit Game(const std::string& phases = kThreePhases, const fs::path& folder = {}, bool debug = false,
                  std::map<std::string, std::string> files = {})
        : TestApp({.types = {app::RegisterGameTypes, test::TypesOf<NamedPhase>},
                   .files = WithFirstScene(phases, std::move(files)),
                   .contentFolder = test::ContentFolder(),
                   .dataFolder = folder,
                   .debugConsole = debug}) {
        LoadScene("First");
    }

    static std::map<std::string, std::string> WithFirstScene(const std::string& phases,
                                                             std::map<std::string, std::string> files) {
        // This replaces a First.yaml that the caller may have passed in. The scene takes the stock
        // game data and overrides its phases alone.
        files["First.yaml"] =
            "{scene: First, objects: [components: [Master: {_gameData: {base: "
            "/framework/data/GameData, _phases: " +
            phases + "}}]]}";
        return files;
    }

    void Play(std::string_view script) {
        playtest::Session session(GetApplication());
        playtest::Script(script).Run(session);
    }
    DemoGame::SceneCtrl& AwaitLevel() {
        // A test gets the level a second after its start, so the cover has had time to lift.
        Play("await level-started\nwait 1");
        return *Scenes::Find<DemoGame::SceneCtrl>();
    }
    /// The names of the first phases played.
    std::string Pass(int levels) {
        // The log is read right after the last end, before the next phase has logged its name, so
        // six passes give six letters.
        for (int i = 0; i < levels; ++i) AwaitLevel().EndModule(EndModuleType::Pass);
        std::string names;
        for (const std::string& line : Log()) {
            // Only the last character is taken, so a phase's name has to be a single letter.
            if (line.starts_with("[info] phase ")) names += line.back();
        }
        return names;
    }
};

TEST(PhaseMachine, TheFirstLevelLoadsAfterTheIntroUnlessItIsHeld) {
    {
        // The block ends this game before the next one is built.
        Game game;
        game.RunUntil([] { return Scenes::Current() == "Demo"; });
        EXPECT_NEAR(Time::Now(), 2.25F, 0.1F);
    }
    Game game;
    const Tracked boot;
    FirstLoad::Hold(boot);
    // Five seconds are more than twice the 2.25 that an unheld start takes, so it is the hold that
    // keeps the first scene. Once released, the level has two frames to appear.
    game.RunSeconds(5);
    EXPECT_EQ(Scenes::Current(), "First");
    FirstLoad::Release(boot);
    game.RunFrames(2);
    EXPECT_EQ(Scenes::Current(), "Demo");
}

TEST(PhaseMachine, EveryKindOfEndLeadsToItsLevel) {
    using enum EndModuleType;
    // The passing kinds lead to level 1 and write the user's record once; the failing ones replay
    // level 0 and write nothing. Where a scene is named, an end screen stands over it and waits
    // for a tap. Lose is the one row that expects two loads of Transition.
    const struct {
        EndModuleType kind;
        const char* sceneUnderScreen;
        const char* report;
        int transitions;
        int userWrites;
        int nextLevel;
    } cases[] = {{Pass, nullptr, "completed", 1, 1, 1},        {Restart, nullptr, "failed", 1, 0, 0},
                 {Win, "Transition", "completed", 1, 1, 1},    {Lose, "Transition", "failed", 2, 0, 0},
                 {WinShowModal, "Demo", "completed", 1, 1, 1}, {LoseShowModal, "Demo", "failed", 1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        Game game;
        int transitions = 0;
        // Counting starts here, before the first level is awaited, so a Transition loaded on the
        // way to that level would be in the total too.
        Scenes::Loaded().Add([&](const std::string& name) { transitions += name == "Transition" ? 1 : 0; });
        DemoGame::SceneCtrl& level = game.AwaitLevel();
        // The first level has already logged "level-started 0". Without dropping that line, the
        // replaying kinds would count it twice.
        game.TakeLog();
        level.EndModule(c.kind);
        if (c.sceneUnderScreen) {
            game.RunSeconds(2);
            EXPECT_EQ(Scenes::Current(), c.sceneUnderScreen);
            game.Play("tap Continue");
        }
        game.AwaitLevel();
        EXPECT_EQ(game.Logged(fmt::format("level-{} 0", c.report)), 1);
        EXPECT_EQ(game.Logged(fmt::format("level-started {}", c.nextLevel)), 1);
        EXPECT_EQ(game.Logged("UserProgrss"), c.userWrites);
        EXPECT_EQ(transitions, c.transitions);
    }
}

TEST(PhaseMachine, TheDemoCountsLevelsFromOneAndTakesATapWhileTheCoverLifts) {
    Game game;
    const Node& level = game.AwaitLevel().GetNode();
    // The log counts from 0 and the label from 1.
    EXPECT_EQ(level.GetComponentInChildren<ui::Text>()->GetText(), "Level 1");

    // The last wait is far shorter than the second that AwaitLevel gives, so the tap on Win comes
    // while the cover is still moving.
    game.Play("tap Lose\nawait level-failed 0\nwait 2\ntap Continue\nawait level-started 0\nwait 0.1");
    EXPECT_NO_THROW(game.Play("tap Win\nawait level-completed 0"));
}

TEST(PhaseMachine, AnEndScreenActsOnATapWhileItsButtonGrows) {
    Game game;
    game.AwaitLevel();
    game.Play("tap Win\nawait level-completed 0");
    // It stops at the first moment when the button can be reached, which is earlier than when it
    // has its full size.
    game.RunUntil([] {
        const auto button = playtest::Onlooker().Find("Continue");
        return button && !button->covered;
    });
    // If the button had already grown, the tap below would prove nothing, so the test ends here.
    ASSERT_LT(playtest::Onlooker().Find("Continue")->node->LocalScale().x, 0.9F);
    game.Play("tap Continue");
    game.RunSeconds(3);
    EXPECT_EQ(game.Logged("level-started 1"), 1);
}

TEST(PhaseMachine, RefusesAnEndOfNoKindAndAnImpossibleIndex) {
    Game game;
    DemoGame::SceneCtrl& level = game.AwaitLevel();
    // Both calls are refused with a warning each and leave the level running. That is why the same
    // controller can still end it below, with a jump from phase 0 to phase 2.
    level.EndModule(EndModuleType::None);
    level.EndModuleAndLoadPhaseByIndex(EndModuleType::Pass, -2);
    EXPECT_EQ(game.Logged("[warning]"), 2);
    level.EndModuleAndLoadPhaseByIndex(EndModuleType::Pass, 2);
    game.Play("await level-started 2");
}

TEST(ObjectsFactory, LoadsByPathAndGivesNullForWhatIsMissing) {
    Game game;
    const IFactory& factory = ObjectsFactory::Instance();
    // With false the factory hands out the template itself, with true a copy for the scene. A
    // missing path gives null in either kind of lookup.
    Node* phaser = factory.GetSceneObjectFromResources("Phaser", false);
    ASSERT_TRUE(phaser);
    EXPECT_TRUE(phaser->IsTemplate());
    Node* copy = factory.GetSceneObjectFromResources("Phaser", true);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_FALSE(factory.GetSceneObjectFromResources("Nowhere", true));
    EXPECT_TRUE(factory.GetGraphicObjectFromResources("ui/icons/coin"));
    EXPECT_FALSE(factory.GetGraphicObjectFromResources("ui/icons/nowhere"));
}

TEST(PhaseMachine, RefusesAPhaseListWithoutLevels) {
    // The error already comes out of the constructor. The scene's text is a single line, hence the
    // 1 after the file's name.
    EXPECT_THAT([] { Game empty("{Levels: []}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("First.yaml:1: Levels is empty")));
}

TEST(PhaseMachine, GoesOnWithoutTheScreensThatContentLacks) {
    std::string phaser = Files::Read(test::ContentFolder() / "Phaser.yaml").value();
    const std::string defaults = "/framework/screens/Defaults";
    // If the content no longer named this path, find would give npos and replace would throw, so
    // the test cannot pass with the stock screens by accident.
    phaser.replace(phaser.find(defaults), defaults.size(), "/Sparse");
    Game game(kThreePhases, {}, false,
              {{"Phaser.yaml", phaser},
               {"Sparse.yaml",
                "{asset: DefaultScreensDatabase, _data: [{ScreenType: Loading, Screen: "
                "/framework/screens/Loading}, {ScreenType: Win, Screen: /framework/screens/Intro}]}"}});
    // The win leads from level 0 to level 1 and the loss replays level 1, which makes two starts
    // of it.
    game.AwaitLevel().EndModule(EndModuleType::Win);
    game.AwaitLevel().EndModule(EndModuleType::Lose);
    game.AwaitLevel();
    EXPECT_EQ(game.Logged("level-started 1"), 2);
    EXPECT_EQ(game.Logged("[error] There is no Intro screen"), 1);
    EXPECT_EQ(game.Logged("[error] There is no Lose screen"), 1);
    EXPECT_EQ(game.Logged("[error] The default Win screen Intro is no AGameScreen; none is used"), 1);
    EXPECT_EQ(game.Logged("[exception]"), 0);
}

TEST(PhaseMachine, CyclesThroughTheReusablePhasesOrStaysOnTheLast) {
    // A is played once, then B and C take turns. With A alone nothing may be repeated, so the game
    // stays on A and says so once, however many passes follow.
    EXPECT_EQ(Game().Pass(6), "ABCBCB");
    Game game("{Levels: [{type: NamedPhase, name: A, Type: OneTimePlay}]}");
    EXPECT_EQ(game.Pass(3), "AAA");
    EXPECT_EQ(game.Logged("NO REUSABLE PHASES FOUND"), 1);
}

TEST(PhaseMachine, TheRandomizerShufflesEachRoundButItsLastPhase) {
    const std::string played = Game(
                                   "{UseStartPhaseIndex: false, RandomizeOnEnd: true, Levels: [{type: NamedPhase, "
                                   "name: A}, {type: NamedPhase, "
                                   "name: B}, {type: NamedPhase, name: C}, {type: NamedPhase, name: D}]}")
                                   .Pass(8);
    // Eight passes make two rounds of four. The first keeps the listed order; in the second A, B
    // and C change places and D stays last.
    EXPECT_THAT(played, testing::MatchesRegex("ABCD...D"));
    EXPECT_THAT(played.substr(4, 3), testing::UnorderedElementsAre('A', 'B', 'C'));
    // The unchanged order would satisfy the check above as well, so it is ruled out here.
    EXPECT_NE(played.substr(4, 3), "ABC");
}

TEST(PhaseMachine, FollowsARemoteOrderOnlyWhenSomethingIsLeftOfIt) {
    // In the first order the second 2 is a repeat and 7 is no phase, so C and A are left, and C
    // comes again after them. In the second order nothing is left, so the list's own order holds,
    // as it does for text that cannot be parsed. The quotes are escaped because the order is a
    // string inside another JSON file.
    const std::pair<const char*, const char*> cases[] = {
        {R"({\"Indexes\":[2,2,0,7]})", "CAC"}, {R"({\"Indexes\":[7,-1]})", "ABC"}, {"nonsense", "ABC"}};
    for (const auto& [order, played] : cases) {
        const test::TemporaryFolder folder;
        Files::Write(folder.Path() / "remote-config.json", fmt::format(R"({{"levels_index": "{}"}})", order));
        EXPECT_EQ(Game(kThreePhases, folder.Path()).Pass(3), played) << order;
    }
}

TEST(FrameworkSaves, KeepTheLevelTheLaunchCountAndTheSettings) {
    const test::TemporaryFolder folder;
    {
        Game game(kThreePhases, folder.Path());
        game.Pass(1);
        DemoGame::SceneCtrl& level = game.AwaitLevel();
        level.SetSoundsOn(false);
        // The second change comes half a second after the first, and both go into one write. The
        // count of SETTINGS lines below checks that.
        game.RunSeconds(0.5F);
        level.SetVibroFlag(SwitcherType::Off);
        game.RunSeconds(2);
        EXPECT_EQ(game.Logged("SETTINGS"), 1);
    }
    Game game(kThreePhases, folder.Path());
    DemoGame::SceneCtrl& level = game.AwaitLevel();
    EXPECT_FALSE(level.SoundsOn());
    EXPECT_EQ(level.VibroFlag(), SwitcherType::Off);
    EXPECT_EQ(level.GetAllPhasesByType<NamedPhase>().size(), 3U);
    const auto progress = BinarySerializer::Deserialize<PhaseData>(folder.Path() / "Save/phaseData").Data;
    EXPECT_EQ(progress->IndexOfCurrectLevel, 1);
    // One launch for each of the two games on this folder. The level index is still 1, because the
    // second game only started that level.
    EXPECT_EQ(progress->GameLaunchCount, 2);
    EXPECT_TRUE(BinarySerializer::Deserialize<UserCustomData>(folder.Path() / "Save/userData").Data);
}

TEST(FrameworkSaves, ADamagedFileIsKeptAsideAndTheGameStarts) {
    // The three cases are bytes that are no stream at all, a sound stream of another type, and the
    // right type with an index that cannot be. They have to end alike: the bytes are put aside
    // unchanged and play starts at A.
    for (const std::string& damage : {std::string("junk"), Serialize(SettingsData()), Serialize(PhaseData{-5, 1})}) {
        const test::TemporaryFolder folder;
        fs::create_directory(folder.Path() / "Save");
        Files::Write(folder.Path() / "Save/phaseData", damage);
        Game game(kThreePhases, folder.Path());
        EXPECT_EQ(game.Pass(1), "A");
        EXPECT_EQ(Files::Read(folder.Path() / "Save/phaseData.unreadable"), damage);
    }
}

TEST(DebugOptions, WorkByTouch) {
    Game game(kThreePhases, {}, true);
    game.AwaitLevel();
    // Two steps up from 0 select phase 2, which LOAD then starts.
    game.Play("tap DBG\nwait 0.2\ntap CUSTOM OPTIONS\nwait 0.2\ntap More\ntap More\ntap LOAD\nawait level-started 2");

    std::vector<float> heard;
    // This option starts at 1 and runs from 0 to 2, so More gives 2 and Less gives 1. The button's
    // -1 lies outside that range and cannot be mistaken for a value of it.
    UIOptions::AddOption(OptionGroup::Of(
        "Level SELECTOR", NumericOption("Count", 1, 0, 2, [&](int n) { heard.push_back(static_cast<float>(n)); }),
        ButtonsHorGroup({{"Ping", [&] { heard.push_back(-1); }}})));
    game.Play("wait 0.2\ntap More\ntap Less\ntap Ping");
    EXPECT_THAT(heard, testing::ElementsAre(2, 1, -1));
    EXPECT_THROW(game.Play("tap LOAD"), playtest::StepFailed) << "the group of that title was replaced";
}

TEST(DebugOptions, TheLogShowsLinesWithoutTagsAndClosesFromItsTab) {
    Game game(kThreePhases, {}, true);
    game.AwaitLevel();
    const auto shows = [](std::string_view text) {
        return std::ranges::any_of(Gui::ShownItems(),
                                   [&](const Gui::Item& item) { return item.text.find(text) != std::string::npos; });
    };
    // The log has to be long enough to fill the screen, or the check that it keeps clear of the
    // tabs would say little.
    for (int i = 0; i < 40; ++i) Log::Info("a line to fill the screen");
    Log::Info("<color=#00FF00>Saves:</color> <b>written</b>");
    game.Play("tap LOG\nwait 0.2");
    EXPECT_TRUE(shows("Saves: written"));
    EXPECT_FALSE(shows("<color"));
    constexpr float kTabs = 64;  // the column of tabs on the right
    // No item may reach into the last 64 units on the right, where the tap that closes the log has
    // to land.
    EXPECT_TRUE(std::ranges::none_of(Gui::ShownItems(), [](const Gui::Item& item) {
        return item.area.max.x > static_cast<float>(Screen::Width()) - kTabs;
    })) << "the log covers the tab that closes it";
    game.Play("tap LOG\nwait 0.2");
    EXPECT_FALSE(shows("Saves: written"));
}

// Inlined, this function would have no frame of its own, and the trace below is searched for its
// name.
[[gnu::noinline]] void FailInsideAGuard() {
    Guard(nullptr, [] { throw std::runtime_error("the lid jammed"); });
}

TEST(DebugOptions, ErrorsAndExceptionsUnfoldToTheirStackTraces) {
    Game game(kThreePhases, {}, true);
    game.AwaitLevel();
    const auto shown = [](std::string_view start) -> std::string {
        for (const Gui::Item& item : Gui::ShownItems()) {
            if (item.text.starts_with(start)) return item.text;
        }
        return "";
    };
    Log::Error("the lid is stuck");
    FailInsideAGuard();
    game.Play("tap LOG\nwait 0.2\ntap Error:\ntap the lid jammed\nwait 0.2");
    // Unfolded, the error's text and trace are one item, while the exception's trace is an item
    // that starts with the heading.
    const std::string error = shown("the lid is stuck");
    EXPECT_THAT(error, testing::StartsWith("the lid is stuck\nStack Trace:\n"));
    // The test's title is part of the class that TEST generates, so it appears in the trace.
    EXPECT_THAT(error, testing::HasSubstr("ErrorsAndExceptionsUnfoldToTheirStackTraces"));
    EXPECT_THAT(error, testing::Not(testing::HasSubstr("ErrorLog"))) << "the viewer's own calls are left out";
    const std::string exception = shown("\nStack Trace:\n");
    EXPECT_THAT(exception, testing::HasSubstr("FailInsideAGuard"));
    EXPECT_THAT(exception, testing::Not(testing::HasSubstr("LogCurrentException")));
    game.TakeLog();
}

}  // namespace
}  // namespace CorvelFramework
