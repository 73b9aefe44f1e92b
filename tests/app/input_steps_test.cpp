/*
 * Runs short playtest scripts against a scene of widgets and checks what the widgets then hold.
 * The fixture loads the scene from the test's own file, counts clicks on one button and keeps a
 * session through which the scripts run. Failures come in two kinds: StepFailed when a step cannot
 * be done, BadScript when the text itself is wrong.
 */
#include <fstream>

#include "app/types.h"
#include "engine/platform/screenshot.h"
#include "engine/scene/app.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "playtest/onlooker.h"
#include "playtest/script.h"
#include "support/test_app.h"

namespace playtest {
namespace {

using namespace engine;

std::string Gallery() {
    std::ifstream file(test::ContentFolder() / "../tests/app/widget_gallery.yaml");
    return {std::istreambuf_iterator<char>(file), {}};
}

struct WidgetGallery : testing::Test {
    WidgetGallery() {
        app.LoadScene("WidgetGallery");
        app.Get<ui::Button>("Go").clicked.Add([this] { ++clicks; });
    }
    void Play(std::string_view script) { Script(script).Run(session); }

    // The session is built from the app, so the app has to stay declared before it.
    test::TestApp app{{.types = {app::RegisterGameTypes},
                       .files = {{"WidgetGallery.yaml", Gallery()}},
                       .contentFolder = test::ContentFolder()}};
    Session session{app.GetApplication()};
    int clicks = 0;
};

TEST_F(WidgetGallery, TapFindsANameOrALabelAndFailsOnWhatIsHiddenOrCovered) {
    Play("tap Go\ntap Continue");
    EXPECT_THROW(Play("tap Fourth"), StepFailed);
    app.Find("Dim").SetActive(true);
    EXPECT_THROW(Play("tap Go"), StepFailed);
    EXPECT_THROW(Play("stick 1 0"), StepFailed);
    // Both good taps reach the one counted button, by its name and by its label. The failed tap on
    // the covered button adds nothing.
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetGallery, TheStickStaysTiltedThroughTapsAndKeys) {
    app.Find("Panel").SetLocalScale(Vec3(0.5f));
    const ui::Joystick& joystick = app.Get<ui::Joystick>("Joystick");
    Play("stick 3 4\ntap InputField\nkey 7\nkey ctrl+plus\nkey enter\nstick 0 -0.5");
    EXPECT_THAT(Vec3(joystick.Direction(), 0), test::IsNear({0, -0.5f, 0}));
    // The plain 7 is typed. The plus pressed with ctrl leaves no character.
    EXPECT_EQ(app.Get<ui::InputField>("InputField").GetText(), "427");
    Play("stick off");
    EXPECT_FALSE(joystick.IsHeld());
    // These throw while the script is constructed, before a step is run.
    for (const char* bad : {"stick 1", "stick 1 nan", "key ctrl+", "labels all"}) EXPECT_THROW(Script{bad}, BadScript);
}

TEST_F(WidgetGallery, LabelsAreWhatCanBeRead) {
    const std::vector<std::string> labels = Onlooker().Labels();
    EXPECT_THAT(labels, testing::IsSupersetOf({"Near", "Level 12!", "First"}));
    EXPECT_THAT(labels, testing::Not(testing::Contains("Fourth")));
}

TEST_F(WidgetGallery, TheMonkeyPressesThingsAndTidiesUp) {
    Play("monkey 60");
    EXPECT_GT(clicks, 0);
    EXPECT_TRUE(App::HasFocus() && App::IsOnline());
    // The monkey may let go of focus, connection or stick on its way, but has to leave them as a
    // player expects them.
    EXPECT_FALSE(app.Get<ui::Joystick>("Joystick").IsHeld());
}

TEST_F(WidgetGallery, DrawsInAHandfulOfCalls) {
    EXPECT_LE(TakeScreenshot().stats.calls, 5);
}

}  // namespace
}  // namespace playtest
