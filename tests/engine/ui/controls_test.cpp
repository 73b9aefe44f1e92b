/*
 * Drives the controls as a player would, feeding touches, keys and the wheel into InputFeed or
 * through UiApp, running frames and then looking at what the controls report. The layouts are
 * short texts, and the expected positions follow from their sizes around the middle of the screen.
 * Besides the plain use of each control, the tests cover who gets a touch when things overlap, and
 * what happens when a control is hidden, refused or destroyed halfway through.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_app.h"

namespace engine::ui {
namespace {

// The middle of the screen, where a Rect without an anchor is centred.
constexpr Vec2 kMiddle{270, 480};

/// A button in a window, under a cover that is switched off, over a joystick.
struct ButtonTest : testing::Test {
    ButtonTest() {
        button.clicked.Add([this] { ++clicks; });
        button.refused.Add([this] { ++refusals; });
    }

    // Stands before button and joystick, which refer to components inside it and are looked up as
    // the fixture is built.
    UiApp app{R"(
  - {name: Cover, components: [Canvas: {ownSorting: true, order: 2}, Image: {enabled: false}]}
  - name: Window
    components: [Canvas: {ownSorting: true, order: 1}, CanvasGroup]
    children: [{name: Inner, components: [CanvasGroup], children: [{name: Go, components: [Rect: {size: 20}, Button]}]}]
  - {name: Stick, components: [Canvas, Joystick: {radius: 50}]})"};
    Button& button = app.Get<Button>("Go");
    Joystick& joystick = app.Get<Joystick>("Stick");
    int clicks = 0;
    int refusals = 0;
};

TEST_F(ButtonTest, ClicksWhenAFingerLandsAndLiftsOnItEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    // The button reaches 10 units from its middle and this touch is 21 off, still within the 22
    // that half of 44 allows.
    app.Tap(kMiddle + 21.0f);
    EXPECT_EQ(clicks, 1) << "a small button takes touches over 44 units";
    // Pressed on the button but lifted off it, then the other way round; neither is a click.
    app.Drag(kMiddle, {kMiddle + 60.0f});
    app.Drag(kMiddle + 60.0f, {kMiddle});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReportsATapThatItRefusesButNotADragOrAnotherFinger) {
    button.SetInteractable(false);
    app.Tap(kMiddle);
    EXPECT_EQ(refusals, 1);
    app.Drag(kMiddle, {kMiddle + 60.0f});
    app.Drag(kMiddle + 60.0f, {kMiddle});
    InputFeed::PointerDown(0, kMiddle);
    // A finger that never went down on the button lifts over it, which must not end the tap of
    // finger 0.
    InputFeed::PointerUp(1, kMiddle);
    app.RunFrames();
    EXPECT_EQ(refusals, 1);
    InputFeed::PointerUp(0, kMiddle);
    app.RunFrames();
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, IsSilencedOrPassedByAccordingToWhatIsAroundIt) {
    CanvasGroup& group = app.Get<CanvasGroup>("Window");
    // Each case hinders the button and says whether the touch then falls through to the joystick
    // behind. A button that is only silenced still takes the touch, one that is not drawn or does
    // not block lets it pass, and a cover in front keeps it from both.
    const struct {
        const char* what;
        std::function<void(bool)> hinder;
        bool reachesJoystick;
    } cases[] = {
        {"not interactable", [&](bool on) { button.SetInteractable(!on); }, false},
        {"outer group not interactable", [&](bool on) { group.SetInteractable(!on); }, false},
        {"outer group not blocking", [&](bool on) { group.SetBlocksInput(!on); }, true},
        {"canvas disabled", [&](bool on) { app.Get<Canvas>("Window").SetEnabled(!on); }, true},
        {"sorted behind", [&](bool on) { app.Get<Canvas>("Window").SetSortingOrder(on ? -1 : 1); }, true},
        {"scaled to nothing", [&](bool on) { app.Find("Go").SetLocalScale(Vec3(on ? 0 : 1)); }, true},
        {"covered", [&](bool on) { app.Get<Image>("Cover").SetEnabled(on); }, false},
    };
    for (const auto& [what, hinder, reachesJoystick] : cases) {
        clicks = refusals = 0;
        hinder(true);
        InputFeed::PointerDown(0, kMiddle);
        app.RunFrames();
        EXPECT_EQ(joystick.IsHeld(), reachesJoystick) << what;
        InputFeed::PointerUp(0, kMiddle);
        app.RunFrames();
        EXPECT_EQ(clicks, 0) << what;
        // Only the button's own switch makes a tap count as refused; a group that silences it does
        // so without a report.
        EXPECT_EQ(refusals, std::string_view(what) == "not interactable") << what;

        // Undoes the hindrance, and the tap shows that the button works again before the next case
        // starts.
        hinder(false);
        app.Tap(kMiddle);
        EXPECT_EQ(clicks, 1) << what;
    }
}

TEST_F(ButtonTest, AListenerMayThrowOrDestroyTheWindow) {
    // Runs after the fixture's counting listener, so the click is counted before the window goes.
    // The button is destroyed in the middle of its own event, yet the log must still name its
    // path.
    button.clicked.Add([this] {
        app.Find("Window").Destroy();
        throw std::runtime_error("oops");
    });
    app.Tap(kMiddle);
    EXPECT_THAT(app.TakeLog(), testing::Contains(testing::HasSubstr("Window/Inner/Go")));
    // Nothing is left to hit here. The fixture's button now refers to a destroyed component and
    // must not be used any more.
    app.Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AnswersASecondFingerWhileTheJoystickIsHeld) {
    InputFeed::PointerDown(5, {100, 100});
    // 25 units of a radius of 50 give the 0.5 expected below, and the second finger must not
    // disturb it.
    InputFeed::PointerMove(5, {125, 100});
    app.Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(joystick.Direction(), Vec2(0.5f, 0));
}

TEST(Joystick, FloatsTrailsAndGoesQuietWithItsWindow) {
    UiApp app(R"(
  - name: Stick
    components: [Canvas, Joystick: {radius: 50, base: Base}]
    children: [{name: Base, components: [Rect: {anchor: Bottom, size: 100}]}])");
    const Joystick& joystick = app.Get<Joystick>("Stick");
    const auto directionAt = [&](Vec2 position) {
        InputFeed::PointerMove(0, position);
        app.RunFrames();
        return Vec3(joystick.Direction(), 0);
    };
    EXPECT_TRUE(joystick.IsActive());

    InputFeed::PointerDown(0, {100, 200});
    // A move of 2 units is too small to count as a direction.
    EXPECT_THAT(directionAt({102, 200}), test::IsNear({0, 0, 0}));
    // The finger is 200 above the start, past the radius of 50, so the base trails after it until
    // its middle is at (100, 350). From there 325 is 25 below, which gives -0.5.
    EXPECT_THAT(directionAt({100, 400}), test::IsNear({0, 1, 0}));
    EXPECT_THAT(app.AreaOf("Base"), Spans(50, 300, 150, 400));
    EXPECT_THAT(directionAt({100, 325}), test::IsNear({0, -0.5f, 0}));

    app.Get<Canvas>("Stick").SetEnabled(false);
    EXPECT_FALSE(joystick.IsActive());
    // Read before any frame has run, so disabling the canvas silences the stick at once.
    EXPECT_EQ(joystick.Direction(), Vec2(0));
    app.RunFrames();
    app.Get<Canvas>("Stick").SetEnabled(true);
    // The finger is still down, but the hold ended with the canvas: it does not steer again, and
    // the base is back at its resting place.
    EXPECT_THAT(directionAt({0, 0}), test::IsNear({0, 0, 0}));
    EXPECT_THAT(app.AreaOf("Base"), Spans(220, 0, 320, 100));
}

TEST(Controls, ToggleAndSliderReportOnlyChanges) {
    UiApp app(R"(
  - name: Switch
    components: [Rect: {anchor: Top, size: 50}, Toggle: {mark: Mark}]
    children: [{name: Mark}]
  - {name: Level, components: [Rect: {size: [200, 40]}, Image, Slider: {fill: .}]})");
    std::vector<float> changes;
    app.Get<Toggle>("Switch").changed.Add([&](bool on) { changes.push_back(on); });
    app.Get<Slider>("Level").changed.Add([&](float value) { changes.push_back(value); });
    EXPECT_FALSE(app.Find("Mark").IsActive());

    app.Tap(app.MiddleOf("Switch"));
    // Already on after the tap, so this must not be reported.
    app.Get<Toggle>("Switch").SetOn(true);
    // The slider spans x from 170 to 370. The press in the middle gives 0.5, both points left of
    // it give 0 and are reported once, and 320 gives 150 / 200 = 0.75, whatever the height.
    app.Drag(kMiddle, {{0, 0}, {5, 0}, {320, 900}});
    EXPECT_THAT(changes, testing::ElementsAre(1, 0.5f, 0, 0.75f));
    EXPECT_TRUE(app.Find("Mark").IsActive());
    EXPECT_EQ(app.Get<Image>("Level").FillAmount(), 0.75f);
}

TEST(InputField, KeepsItsKeysToItselfUntilEditingEnds) {
    UiApp app(
        R"( [{name: Field, components: [Rect: {size: 100}, InputField: {text: "7", integer: true, maxLength: 3}]}])");
    std::vector<std::string> edits;
    app.Get<InputField>("Field").edited.Add([&](const std::string& text) { edits.push_back(text); });
    // Presses, types and releases within one frame, and returns whether the rest of the game gets
    // to see the key.
    const auto strike = [&](Key key, const char* typed = "") {
        InputFeed::KeyDown(key);
        InputFeed::Text(typed);
        InputFeed::KeyUp(key);
        app.RunFrames();
        return Input::KeyPressed(key);
    };

    app.Tap(kMiddle);
    EXPECT_FALSE(strike(Key::Backspace));
    // The field is empty by now. It takes "-2", drops x, the second minus and the letter, takes 3
    // and is then full at three characters, which leaves "-23".
    EXPECT_FALSE(strike(Key::Digit2, "-2x-ж345"));
    EXPECT_FALSE(strike(Key::Enter));
    EXPECT_TRUE(strike(Key::Digit2, "2"));

    app.Tap(kMiddle);
    strike(Key::Backspace);
    // Escape brings back the text from before this edit, so "-23" is reported once more and not
    // "-2".
    strike(Key::Escape);
    app.Tap(kMiddle);
    strike(Key::Backspace);
    app.Tap({0, 0});
    app.Tap(kMiddle);
    // Hiding the field ends the edit too: the text is reported and the next key reaches the game
    // again.
    app.Get<Canvas>("Screen").SetEnabled(false);
    app.RunFrames();
    EXPECT_TRUE(strike(Key::Digit2, "2"));
    EXPECT_THAT(edits, testing::ElementsAre("-23", "-23", "-2", "-2"));
}

TEST(ScrollView, TakesOverADragStopsAtTheEndAndClipsTouches) {
    UiApp app(R"(
  - name: View
    components: [Rect: {size: 200, clip: true}, ScrollView: {content: Content}]
    children:
      - name: Content
        components: [Rect: {anchor: TopWide, fit: Height}, VerticalLayout]
        children:
          - {name: First, components: [Rect: {size: 200}, Button]}
          - {name: Second, components: [Rect: {size: 200}, Button]})");
    std::string clicked;
    for (const char* name : {"First", "Second"}) app.Get<Button>(name).clicked.Add([&, name] { clicked += name; });

    // Second lies below the view at first, so its middle is clipped away and the tap must not
    // reach it.
    app.Tap(app.MiddleOf("Second"));
    // Begins on First, but the view takes the drag over and no button is clicked. The content then
    // glides on until Second fills the view exactly, and no further.
    app.Drag(kMiddle, {kMiddle + Vec2(0, 20), kMiddle + Vec2(30, 80)});
    EXPECT_EQ(clicked, "");
    app.RunSeconds(2);
    EXPECT_THAT(app.AreaOf("Second"), Spans(170, 380, 370, 580));
    app.Tap(kMiddle);
    EXPECT_EQ(clicked, "Second");

    // The wheel scrolls back and stops at the top in the same way.
    InputFeed::Wheel(kMiddle, {0, 10});
    app.RunFrames();
    EXPECT_THAT(app.AreaOf("First"), Spans(170, 380, 370, 580));
}

}  // namespace
}  // namespace engine::ui
