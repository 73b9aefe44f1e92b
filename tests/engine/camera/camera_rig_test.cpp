/*
 * Loads a small stage with two virtual cameras and checks where the brain puts the real camera
 * after a number of frames. Activity, priority and recency decide which virtual camera is live;
 * the brain then blends or cuts to it and adds the noise last. Positions are chosen so that a
 * blend shows as a plain fraction along x.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/debug/gui.h"
#include "engine/render/camera.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::IsNear;

// Chase ends up at (1, 10, -10), and Vista has the same y and z, 100 further along x. A blend
// between them therefore moves x alone, from 1 to 101, while the field of view goes from 40 to 80.
constexpr const char* kStage = R"(
scene: Stage
objects:
  - {name: Eye, components: [Camera, CameraBrain: {defaultBlend: {style: Linear, time: 1}}]}
  - {name: Hero, position: [1, 0, 0]}
  - name: Chase
    rotation: [45, 0, 0]
    components: [VirtualCamera: {follow: Hero, followOffset: [0, 10, -10], fieldOfView: 40}, CameraNoise]
  - {name: Vista, active: false, position: [101, 10, -10], components: [VirtualCamera: {fieldOfView: 80}]}
)";

class CameraRigTest : public testing::Test {
protected:
    CameraRigTest() { app.LoadScene("Stage"); }

    Node& Eye() { return app.Find("Eye"); }

    test::TestApp app{{.files = {{"Stage.yaml", kStage}, {"ByHand.yaml", R"(
scene: ByHand
objects:
  - {name: Eye, components: [Camera, CameraBrain: {manualUpdate: true}]}
  - {name: Hero, components: [VirtualCamera]}
)"}}}};
};

TEST_F(CameraRigTest, FollowsAndAimsByOffsetsThatIgnoreTheTargetsTurnAndSize) {
    Node& hero = app.Find("Hero");
    // Position, turn and size change together. Only the position may count: (5, 0, 5) plus the
    // offset (0, 10, -10) gives (5, 10, -5).
    hero.SetLocalPose({{5, 0, 5}, Euler(0, 90, 0), Vec3(3)});
    app.RunFrames();
    EXPECT_THAT(Eye().Position(), IsNear({5, 10, -5}));
    EXPECT_THAT(Eye().Forward(), IsNear(Normalized(Vec3(0, -1, 1))));
    EXPECT_EQ(Camera::Main()->FieldOfView(), 40);

    auto& chase = app.Get<VirtualCamera>("Chase");
    chase.SetLookAt(&hero);
    // The point aimed at rises to the camera's own height, so the view becomes level.
    chase.SetLookAtOffset({0, 10, 0});
    app.RunFrames();
    EXPECT_THAT(Eye().Forward(), IsNear(kForward));

    hero.Destroy();
    app.RunFrames(3);
    // Without its target the camera stays where it was.
    EXPECT_THAT(Eye().Position(), IsNear({5, 10, -5}));
}

TEST_F(CameraRigTest, BlendsToTheNewestCameraAndBackWithoutAJump) {
    std::vector<std::string> activated;
    CameraBrain& brain = *CameraBrain::Active();
    brain.CameraActivated.Add(&brain, [&](VirtualCamera* next, VirtualCamera*) { activated.push_back(next->Name()); });

    app.Find("Vista").SetActive(true);
    app.RunFrames(30);
    EXPECT_NEAR(Eye().Position().x, 51, 0.1F);
    EXPECT_NEAR(Camera::Main()->FieldOfView(), 60, 0.1F);

    app.Find("Vista").SetActive(false);
    app.RunFrames(30);
    // The way back starts from where the eye is, at 51, and not from Vista: half of the way from
    // 51 to 1 is 26.
    EXPECT_NEAR(Eye().Position().x, 26, 0.1F);
    app.RunFrames(31);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_THAT(activated, testing::ElementsAre("Vista", "Chase"));
}

TEST_F(CameraRigTest, PriorityBeatsRecencyAndACutIsInstant) {
    // The time of 5 must have no effect on a cut.
    CameraBrain::Active()->SetDefaultBlend({BlendStyle::Cut, 5});
    auto& vista = app.Get<VirtualCamera>("Vista");
    vista.SetPriority(5);
    vista.GetNode().SetActive(true);
    app.RunFrames();
    // Vista is the newer one, but its priority of 5 is below that of Chase.
    EXPECT_EQ(Eye().Position().x, 1);

    vista.SetPriority(20);
    app.RunFrames();
    EXPECT_EQ(Eye().Position().x, 101);
}

TEST_F(CameraRigTest, AGlideEasesToAJumpedTargetAndThenFollowsAtOnceAgain) {
    Node& hero = app.Find("Hero");
    app.RunFrames();
    app.Get<VirtualCamera>("Chase").Glide(1);
    hero.SetPosition({21, 0, 0});
    app.RunSeconds(0.1F);
    // An even motion from 1 to 21 would be at 3 after a tenth of the second; easing in keeps it
    // below 2.
    EXPECT_LT(Eye().Position().x, 2);
    app.RunSeconds(0.4F);
    EXPECT_NEAR(Eye().Position().x, 11, 1);
    app.RunSeconds(0.5F);
    EXPECT_NEAR(Eye().Position().x, 21, 0.01F);

    hero.SetPosition({-5, 0, 0});
    app.RunFrames();
    EXPECT_EQ(Eye().Position().x, -5);
}

TEST_F(CameraRigTest, NoiseShakesThePictureAndLeavesNoTrace) {
    const Pose still = Eye().WorldPose();
    auto& noise = app.Get<CameraNoise>("Chase");
    noise.SetAmplitudeGain(2);
    float farthest = 0;
    for (int i = 0; i < 30; ++i) {
        app.RunFrames();
        // Keeps the largest distance, since the shake may be passing near zero in whichever frame
        // comes last.
        farthest = std::max(farthest, Distance(Eye().Position(), still.position));
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.1F), testing::Lt(0.3F)));

    noise.SetAmplitudeGain(0);
    app.RunFrames();
    // Noise that was added to the previous frame's pose would have drifted away from the start by
    // now.
    EXPECT_THAT(Eye().Position(), IsNear(still.position));
    EXPECT_THAT(Eye().Forward(), IsNear(still.rotation * kForward));
}

TEST_F(CameraRigTest, AManualBrainMovesOnlyWhenTold) {
    app.LoadScene("ByHand");
    app.Find("Hero").SetPosition({7, 0, 0});
    app.RunFrames(5);
    // The target has moved and five frames have run, yet the eye waits for the explicit update.
    EXPECT_EQ(Eye().Position().x, 0);
    CameraBrain::Active()->ManualUpdate();
    EXPECT_EQ(Eye().Position().x, 7);
}

TEST(CameraBrainGui, NamesTheLiveCameraUntilItsTurnIsSwitchedOff) {
    test::TestApp app({.files = {{"Stage.yaml", kStage}}, .debugConsole = true});
    // Counts the texts on screen that are exactly the live camera's name, after a few frames for
    // the display to catch up.
    const auto named = [&] {
        app.RunFrames(3);
        return std::ranges::count(Gui::ShownItems(), "Chase", &Gui::Item::text);
    };
    app.LoadScene("Stage");
    EXPECT_EQ(named(), 1);
    CameraBrain::Active()->SetUseGuiLayout(false);
    EXPECT_EQ(named(), 0);
}

}  // namespace
}  // namespace engine
