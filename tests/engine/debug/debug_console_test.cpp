/*
 * Drives the debug console and the immediate-mode GUI under it through fed pointer events, as a
 * player's finger would. The helpers read the items that the GUI last showed: Texts gives their
 * labels in order, and MiddleOf turns a label into a point to tap. Since input and drawing take
 * effect as frames run, the tests run frames between an action and its check. A button behind the
 * GUI counts the touches that get through to the game.
 */
#include "engine/debug/debug_console.h"

#include "engine/debug/gui.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "support/test_app.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Gui::Item& item : Gui::ShownItems()) texts.push_back(item.text);
    return texts;
}

Vec2 MiddleOf(std::string_view text) {
    const auto found = std::ranges::find(Gui::ShownItems(), text, &Gui::Item::text);
    // Throwing ends the test with the missing label named, where a made-up position would let the
    // tap land somewhere by chance.
    if (found == Gui::ShownItems().end()) throw std::runtime_error(fmt::format("\"{}\" is not shown", text));
    return found->area.Center();
}

/// A button fills the screen behind the GUI.
struct DebugConsoleTest : testing::Test {
    DebugConsoleTest() {
        app.Spawn("Screen");
        app.Get<ui::Button>("Behind").clicked.Add([this] { ++clicksBehind; });
        app.RunFrames(2);
    }

    /// Within one frame, which is the hardest case.
    void Tap(Vec2 position) {
        // Both events are fed before a frame runs; the frames after them let the tap be handled
        // and its result be drawn.
        InputFeed::PointerDown(3, position);
        InputFeed::PointerUp(3, position);
        app.RunFrames(4);
    }

    test::TestApp app{{.files = {{"Screen.yaml", R"(
components: [Canvas]
children: [{name: Behind, components: [Rect: {anchor: Fill}, Image: {color: "#6a5"}, Button]}])"}},
                       .debugConsole = true}};
    int clicksBehind = 0;
};

TEST(DebugConsole, IsNotThereUnlessAskedFor) {
    // This app does not ask for the console, so the drawing listener and the option below must not
    // run; either would fail the test.
    test::TestApp app;
    Gui::Drawing().Add([](Gui&) { ADD_FAILURE(); });
    DebugConsole::AddOptionContainer({{{"Unseen", [] { ADD_FAILURE(); }}}});
    app.RunFrames(2);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DebugConsoleTest, OpensByTouchAndCallsItsMethodsWithoutTouchingTheGame) {
    Screen::Resize(1080, 1920);
    Node& owner = *Node::Create("Owner");
    // Gone is bound to a node that is destroyed below, so it must drop out of the list. First is
    // added after Second and names no group, yet is listed under Default and before Second, which
    // carries the number 1.
    DebugConsole::AddOptionContainer({{{"Second", DebugConsole::Hide, "Default", 1}, {"Gone", {&owner, [] {}}}}});
    DebugConsole::AddOptionContainer({{{"Other", [] {}, "Saves"}, {"First", [] { Log::Info("called"); }}}});
    owner.Destroy();
    app.RunFrames(2);

    Tap(MiddleOf("DBG"));
    EXPECT_THAT(Texts(), ElementsAre("DEBUG CONSOLE", "Default", "First", "Second", "Saves", "Other", "Close"));
    Tap(MiddleOf("First"));
    // Hits the game's button area while the console is open; the count behind must stay at 0.
    Tap(Screen::Size() / 2.0F);
    Tap(MiddleOf("Close"));
    Tap(MiddleOf("DBG"));
    // This option's action is Hide itself, so the console closes from within its own call and just
    // DBG remains.
    Tap(MiddleOf("Second"));
    EXPECT_EQ(app.Logged("called"), 1);
    EXPECT_THAT(Texts(), ElementsAre("DBG"));
    EXPECT_EQ(clicksBehind, 0);

    Tap(Screen::Size() / 2.0F);
    EXPECT_EQ(clicksBehind, 1);
}

TEST_F(DebugConsoleTest, AScrollAreaFollowsADragWhichPressesNothing) {
    bool toBottom = false;
    int presses = 0;
    Gui::Drawing().Add([&](Gui& gui) {
        gui.ScrollArea("Log", {0, 25, Gui::Size().x, Gui::Size().y - 25}, [&] {
            // Button returns whether it was pressed in this pass, so the sum counts presses over
            // all frames and rows.
            for (int i = 0; i < 50; ++i) presses += gui.Button(fmt::format("Row {}", i));
            // The exchange clears the flag, so one request scrolls once and later frames leave the
            // area where it is.
            if (std::exchange(toBottom, false)) gui.ScrollToBottom();
        });
    });
    app.RunFrames(3);
    const Vec2 from = MiddleOf("Row 10");
    InputFeed::PointerDown(0, from);
    // Moves by 50, 100, 150 and 200 from the start, a frame each; the row must end exactly 200
    // away, and the release over it must not count as a press.
    for (int step = 1; step <= 4; ++step) {
        InputFeed::PointerMove(0, from + Vec2(0, 50 * step));
        app.RunFrames();
    }
    InputFeed::PointerUp(0, from + Vec2(0, 200));
    app.RunFrames(2);
    EXPECT_EQ(MiddleOf("Row 10"), from + Vec2(0, 200));
    EXPECT_EQ(presses, 0);

    toBottom = true;
    app.RunFrames(2);
    EXPECT_THAT(Texts(), Contains("Row 49"));
    Tap(MiddleOf("Row 45"));
    Tap({400, 500});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicksBehind, 1) << "the space between its rows lets touches through";
}

TEST_F(DebugConsoleTest, AListenerThatThrowsInsideAnAreaLeavesTheRestWorking) {
    // The exception leaves the area halfway through its drawing. The console must still open by
    // touch afterwards, and the message must be in the log.
    Gui::Drawing().Add([](Gui& gui) {
        gui.ScrollArea("Bad", {0, 0, 100, 100}, [] { throw std::logic_error("bad"); });
    });
    Tap(MiddleOf("DBG"));
    EXPECT_THAT(Texts(), Contains("DEBUG CONSOLE"));
    EXPECT_THAT(app.TakeLog(), Contains(testing::HasSubstr("bad")));
}

}  // namespace
}  // namespace engine
