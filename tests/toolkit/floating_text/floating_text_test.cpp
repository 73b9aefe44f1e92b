/*
 * Checks the texts that a floating text manager spawns: their wording, movement, scale, pooling
 * and warnings. The fixture's content holds a rising, fading Gain prefab and a screen-scaled
 * Banner, and loading the Play scene brings up the manager and a camera. Spawning goes through
 * static calls, which return nothing until that scene is loaded.
 */
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "toolkit/floating_text/floating_text_base.h"
#include "toolkit/toolkit_app.h"
#include "toolkit/utils/mathf_ex.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;

enum class Note { Gain, Banner, Unlisted };
ENGINE_ENUM(Note, Gain, Banner, Unlisted)

struct Notes : FloatingTextBase<Note> {
    void OnInited() override { Log::Info("in use"); }
};

struct Thousands : Tracked, INumFormatter {
    std::string Format(float, int) const override { return {}; }
    float FormatNonAlloc(float value, int decimalDigits, std::string& postfix) const override {
        postfix = value >= 1000 ? "K" : "";
        return MathfEx::RoundNumber(value >= 1000 ? value / 1000 : value, decimalDigits);
    }
};

class FloatingTextTest : public testing::Test {
protected:
    static std::string Label(Notes::Text text) { return text->GetComponent<WorldText>()->GetText(); }

    TestApp app = ToolkitApp<Notes>({
        {"Gain.yaml", R"(
scale: 2
components:
  - WorldText
  - FloatingTextComponent:
      {worldText: ., useAddtionalFormatting: true, updateType: Update, animatePosition: true,
       yPosOverTimeCurve: {linear: [[0, 0], [1, 1]]}, animateColor: true, colorOverTime: [[0, "#fff"], [1, "#ffffff00"]]}
)"},
        {"Banner.yaml", R"(
components: [WorldText: {text: LEVEL UP}, FloatingTextComponent: {worldText: ., scaleType: Screen, scaleFactor: 54}])"},
        {"Notes.yaml", R"(
components:
  - Notes:
      typeToPrefabsList: [{prefab: /Gain, preCreateAmount: 2}, {type: Banner, prefab: /Banner}, {prefab: /Banner}])"},
        {"play.yaml", R"(
scene: Play
objects: [{base: /Notes}, {name: Eye, position: [-10, 0, 0], rotation: [0, 90, 0], components: [Camera: {fieldOfView: 90}]}])"},
    });
};

TEST_F(FloatingTextTest, NumbersAreRoundedDownAndFormatted) {
    app.LoadScene("Play");
    // In these cases values from 1 up lose their fraction and smaller ones keep one digit, rounded
    // down: 0.57 gives 0.5. A true 0 goes without the + and $, while 0.04 is shown as 0 but keeps
    // them.
    const std::pair<float, const char*> cases[] = {{0, "0"},       {12.9F, "+12$"}, {0.57F, "+0.5$"}, {0.7F, "+0.7$"},
                                                   {0.04F, "+0$"}, {1.5F, "+1$"},   {1500, "+1500$"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Label(Notes::SpawnText(Note::Gain, number, {}, 1, 3)), text);

    Thousands thousands;
    Notes::SetNumbersFormatter(&thousands);
    EXPECT_EQ(Label(Notes::SpawnText(Note::Gain, 1500, {})), "+1K$");
    EXPECT_EQ(Label(Notes::SpawnText(Note::Banner, "", {})), "LEVEL UP");
    EXPECT_EQ(Label(Notes::SpawnText(Note::Banner, 1500, {})), "1K");
    // A string is taken as it is: neither the placeholder nor the + and $ are applied.
    EXPECT_EQ(Label(Notes::SpawnText(Note::Gain, "{0} wow", {})), "{0} wow");
}

TEST_F(FloatingTextTest, RisesOverItsTargetFadesAndReturnsToThePool) {
    app.LoadScene("Play");
    Node* target = Node::Create("Target");
    const Notes::Text text = Notes::SpawnText(Note::Gain, 5, {0, 1, 0}, 3, 0, true, target);
    target->SetPosition({4, 0, 0});
    target->Destroy();
    app.RunFrames();
    // The text still follows the target in the frame that destroys it. It rises 6 units a second
    // here, so one frame adds 0.1; after 15 frames it is 1.5 up, and x is back at 0 without the
    // target.
    EXPECT_THAT(text->GetNode().Position(), IsNear({4, 1.1F, 0}));
    app.RunFrames(14);
    EXPECT_THAT(text->GetNode().Position(), IsNear({0, 2.5F, 0}));
    // A quarter of the 1 second life has passed, so alpha is 0.75 * 255 = 191.
    EXPECT_FLOAT_EQ(text->GetComponent<WorldText>()->GetColor().a, 191 / 255.0F);
    app.RunSeconds(0.8F);
    ASSERT_TRUE(text->IsInPool());

    EXPECT_EQ(AllocationsIn([] { Notes::SpawnText(Note::Gain, 5, {}, 0); }), 0);
    EXPECT_THAT(text->GetNode().LocalScale(), IsNear(Vec3(2)));
}

TEST_F(FloatingTextTest, UsesTheCameraOfTheSceneInWhichTheManagerStarted) {
    app.LoadScene("Play");
    const Node& text = Notes::SpawnText(Note::Banner, "", {}, 7)->GetNode();
    EXPECT_THAT(text.Forward(), IsNear(kRight));
    // The camera is 10 units away with a field of view of 90 degrees, so it sees 20 units across
    // at the text, which gives a scale of 2.
    EXPECT_THAT(text.LocalScale(), IsNear(Vec3(2)));

    app.Find("Eye").Destroy();
    app.RunFrames();
    EXPECT_THAT(Notes::SpawnText(Note::Banner, "", {})->GetNode().LocalScale(), IsNear(Vec3(1)));
}

TEST_F(FloatingTextTest, OnlyTheFirstManagerIsUsedAndWhatIsMissingIsReported) {
    EXPECT_FALSE(Notes::SpawnText(Note::Gain, 1, {}));
    app.LoadScene("Play");
    app.LoadScene("Play");
    EXPECT_TRUE(Notes::SpawnText(Note::Gain, 1, {}));
    EXPECT_FALSE(Notes::SpawnText(Note::Unlisted, "text", {}));
    // The manager of the first load stays in use, so the second one is not inited.
    EXPECT_EQ(app.Logged("in use"), 1);
    EXPECT_EQ(app.Logged("[warning] FlotingText: Text spawn handler(Node) missing for Note enum."), 1);
    EXPECT_EQ(app.Logged("[warning] FlotingText: Prefab missing for Note.Unlisted type."), 1);
}

}  // namespace
}  // namespace Oxa
