/*
 * Checks how an animation's progress over time turns into the pose, colors and end events of its
 * object. Stage builds an app with one animated box, and a test plays it, lets simulated frames
 * pass and compares the result. Progress is a fraction of the run, so with a duration of 1 second
 * it equals the seconds played.
 */
#include "toolkit/animation/coroutine_animation.h"
#include "engine/render/world_text.h"
#include "engine/ui/image.h"
#include "toolkit/toolkit_app.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;

const std::string kRise = "animatePosition: true, positionCurves: {useY: true, curveY: {linear: [[0, 0], [1, 1]]}}";

/// An animation with these settings, on an object that stands at (5, 10, 0) with a scale of 3.
struct Stage {
    explicit Stage(const std::string& settings, const std::string& beside = "")
        : app(ToolkitApp({{"Box.yaml", "{position: [5, 10, 0], scale: 3, components: [CoroutineAnimation: {" +
                                           settings + "}, " + beside + "]}"},
                          {"Updater.yaml", "components: [CoroutineAnimationsUpdater: {cleanupOnSceneLoad: true}]"},
                          {"a.yaml", "{scene: A, objects: []}"}})) {
        app.RunFrames();
        box = &app.Spawn("Box");
        animation = box->GetComponent<CoroutineAnimation>();
        animation->OnAnimationEnd.Add([this] { ++ends; });
    }
    float T() const { return animation->CurrAnimationTime(); }

    TestApp app;
    Handle<Node> box;
    Handle<CoroutineAnimation> animation;
    int ends = 0;
};

TEST(CoroutineAnimation, TakesItsFirstStepAtOnceAndSpeedStretchesTheRun) {
    Stage stage("duration: 4, disableOnEnd: true, " + kRise);
    stage.animation->Play();
    // Play itself takes a step: one frame of a 4 second run is kFrame / 4.
    EXPECT_FLOAT_EQ(stage.T(), kFrame / 4);
    // Restarting a run in progress leaves the time at 0 until the next frame. Speed 2 makes the 1
    // second run last 2 seconds, so the height is 0.5 after one second; the curve replaces the
    // starting height of 10.
    stage.animation->Play(2, 1);
    EXPECT_EQ(stage.T(), 0);
    stage.app.RunSeconds(1);
    EXPECT_THAT(stage.box->Position(), IsNear({5, 0.5F, 0}));
    stage.app.RunSeconds(1.1F);
    EXPECT_THAT(stage.box->Position(), IsNear({5, 1, 0}));
    EXPECT_EQ(stage.ends, 1);
    EXPECT_FALSE(stage.box->IsActive());
}

TEST(CoroutineAnimation, LoopsDropTheOvershootAndADurationOfZeroStandsStill) {
    Stage stage("isLoop: true");
    std::vector<float> seen;
    stage.animation->OnProgressEvent.Add([&](float t) { seen.push_back(t); });
    // The third argument runs time backwards. A frame is 1 / 2.5 = 0.4 of the run, giving 0.6, 0.2
    // and -0.2; the next loop starts from 1 again and so yields 0.6, not 0.4.
    stage.animation->Play(1, 2.5F * kFrame, true);
    stage.app.RunFrames(3);
    EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(1e-4F), {0.6F, 0.2F, -0.2F, 0.6F}));
    stage.animation->Play(1, 0);
    stage.app.RunSeconds(1);
    EXPECT_TRUE(stage.animation->IsPlaying());
    EXPECT_EQ(stage.T() + stage.ends, 0);
}

TEST(CoroutineAnimation, TwoRunsEndWhereTheModeSays) {
    // Relative adds the curve to the pose from before the run: 3 + 2 = 5 in x, or 3 * 2 = 6 with
    // Multiply. Without resetOnPlay the second run starts where the first ended, so the height
    // goes 10, 11, 12.
    const std::string grow = "animateType: Relative, animateScale: true, scaleCurves: {useX: true, curveX: 2}";
    const struct {
        std::string settings;
        Vec3 position, scale, forward;
    } cases[] = {
        {"animateType: Relative, " + kRise, {5, 11, 0}, Vec3(3), kForward},
        {"animateType: Relative, resetOnPlay: false, " + kRise, {5, 12, 0}, Vec3(3), kForward},
        {grow, {5, 10, 0}, {5, 3, 3}, kForward},
        {grow + ", relativeScaleOpMode: Multiply", {5, 10, 0}, {6, 3, 3}, kForward},
        {"updateMethod: FixedUpdate, animateRotation: true, rotationCurves: {useY: true, curveY: 90}",
         {5, 10, 0},
         Vec3(3),
         kRight},
    };
    for (const auto& [settings, position, scale, forward] : cases) {
        SCOPED_TRACE(settings);
        Stage stage(settings);
        for (int run = 0; run < 2; ++run) {
            stage.animation->Play();
            stage.app.RunSeconds(1.1F);
        }
        EXPECT_THAT(stage.box->Position(), IsNear(position));
        EXPECT_THAT(stage.box->LocalScale(), IsNear(scale));
        EXPECT_THAT(stage.box->Forward(), IsNear(forward));
        stage.animation->ResetAnim();
        // One point checks position, rotation and scale together: (5, 10, 0) + 3 * (1, 1, 1) = (8,
        // 13, 3).
        EXPECT_THAT(stage.box->TransformPoint(Vec3(1)), IsNear({8, 13, 3}));
    }
}

TEST(CoroutineAnimation, DeactivatingPausesItAndRealTimeIgnoresTheTimeScale) {
    for (const bool resets : {false, true}) {
        Stage stage(fmt::format("playOnEnable: true, updateMethod: RealtimeUpdate, resetOnPlay: {}", resets));
        Time::SetScale(0);
        stage.app.RunSeconds(0.5F);
        stage.box->SetActive(false);
        // Longer than the half second that was left, so an animation that still ticked while
        // inactive would raise its end event.
        stage.app.RunSeconds(2);
        stage.box->SetActive(true);
        EXPECT_NEAR(stage.T(), resets ? 0 : 0.5F, 1e-3F);
        EXPECT_EQ(stage.ends, 0);
    }
}

TEST(CoroutineAnimation, ExtensionsFollowTheTime) {
    const std::string fade = R"(gradient: [[0, "#000000ff"], [1, "#00000000"]])";
    Stage stage("", "Image, CoroutineImageAnimationExtention: {" + fade +
                        "}, WorldText, CoroutineTextUIAnimationExtention: {useOnlyAlpha: true, " + fade + "}");
    stage.animation->Play();
    stage.app.RunSeconds(2);
    EXPECT_EQ(stage.box->GetComponent<ui::Image>()->GetColor(), kClear);
    EXPECT_EQ(stage.box->GetComponent<WorldText>()->GetColor(), kWhite.WithAlpha(0));
    stage.animation->ResetAnim();
    EXPECT_EQ(stage.box->GetComponent<ui::Image>()->GetColor(), kBlack);
}

TEST(CoroutineAnimationsUpdater, TicksWithoutAllocatingAndDropsWhatIsDestroyed) {
    Stage stage("playOnEnable: true, " + kRise);
    stage.app.RunFrames(2);
    EXPECT_EQ(AllocationsIn([&] { stage.app.RunFrames(5); }), 0);
    stage.box->Destroy();
    stage.app.RunSeconds(2);
    EXPECT_EQ(stage.ends, 0);
}

TEST(CoroutineAnimationsUpdater, ARunStartedByAnEndEventIsTickedTwiceInItsFirstFrame) {
    Stage stage("");
    stage.animation->OnAnimationEnd.Add([&] { stage.animation->Play(); });
    stage.animation->Play();
    ASSERT_TRUE(stage.app.RunUntil([&] { return stage.ends == 1; }));
    // One step comes from Play inside the handler, the other from the updater reaching the new run
    // in the same frame.
    EXPECT_FLOAT_EQ(stage.T(), 2 * kFrame);
}

TEST(CoroutineAnimationsUpdater, CanStopEverythingAtASceneLoad) {
    Stage stage("");
    stage.app.Spawn("Updater");
    stage.animation->Play();
    stage.app.LoadScene("A");
    EXPECT_FALSE(stage.animation->IsPlaying());
    stage.animation->Play();
    stage.app.RunSeconds(2);
    // One end in total shows that the stop at the scene load raised no end event, and that the
    // animation can be played again.
    EXPECT_EQ(stage.ends, 1);
}

}  // namespace
}  // namespace Oxa
