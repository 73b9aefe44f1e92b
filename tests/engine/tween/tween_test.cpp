/*
 * Runs tweens on nodes of a test app frame by frame and compares the values in between and at the
 * end with ones worked out by hand. The fixture supplies one node and a counter to hang on
 * OnComplete, so each test can tell a tween that completed from one that merely stopped. Delays,
 * loops, kills, destroyed targets and throwing callbacks are all driven through the app's clock.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/allocations.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::IsNear;

struct TweenTest : testing::Test {
    test::TestApp app;
    // Declared after app because members are built in order, and the node is created inside the
    // running app.
    Node& node = *Node::Create("Card");
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST(Ease, EachHasItsShapeBetweenExactEnds) {
    using enum Ease;
    // InQuad, for example, gives 0.25 * 0.25 = 0.0625. InBack is below 0 here, so eased values may
    // leave the range from 0 to 1.
    const std::pair<Ease, float> atAQuarter[] = {
        {Linear, 0.25F},    {InSine, 0.0761F},   {OutSine, 0.3827F}, {InOutSine, 0.1464F}, {InQuad, 0.0625F},
        {OutQuad, 0.4375F}, {InOutQuad, 0.125F}, {InBack, -0.0641F}, {OutBack, 0.8174F},   {OutElastic, 0.9116F}};
    for (const auto& [ease, expected] : atAQuarter) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_NEAR(Eased(ease, 0.25F), expected, 1e-3F);
        // A time before the start is clamped, and the ends are compared exactly so that no tween
        // stops slightly off its target.
        EXPECT_EQ(Eased(ease, -1), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
    }
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndCompletesOnce) {
    const Tween tween = Tweens::ScaleTo(node, Vec3(4), 1).SetDelay(0.5F).SetEase(Ease::Linear).OnComplete(count);
    app.RunSeconds(0.25F);
    // Changed during the delay, so the tween must start from 2, not 1. After one second in all it
    // has run for 0.5 and stands halfway between 2 and 4, at 3. An inactive node does not hold it
    // up.
    node.SetLocalScale(Vec3(2));
    node.SetActive(false);
    app.RunSeconds(0.75F);
    EXPECT_THAT(node.LocalScale(), IsNear(Vec3(3), 0.04F));
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(test::AllocationsIn([&] { app.RunFrames(5); }), 0U);

    app.RunSeconds(1);
    EXPECT_EQ(node.LocalScale(), Vec3(4));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, FadesAndJumps) {
    auto& image = *node.AddComponent<ui::Image>();
    auto& group = *node.AddComponent<ui::CanvasGroup>();
    // Two tweens work on the same image at once, one on its color and one on its alpha, and both
    // end values must hold in the end.
    Tweens::ColorTo(image, kBlack, 1);
    Tweens::FadeTo(image, 0, 1);
    Tweens::FadeTo(group, 0.5F, 0);
    // Halfway through, the single jump is at its top: x is 2 of 4 and y is the full height of 2.
    Tweens::JumpTo(node, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    app.RunSeconds(0.5F);
    EXPECT_EQ(group.Alpha(), 0.5F);
    EXPECT_NEAR(image.GetColor().r, 0.25F, 0.02F);
    EXPECT_THAT(node.Position(), IsNear({2, 2, 0}, 0.07F));

    app.RunSeconds(0.6F);
    EXPECT_EQ(image.GetColor(), kClear);
    EXPECT_EQ(node.Position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, DiesWithoutCompletingWhenKilledOrWithItsTargetOrLink) {
    Node& other = *Node::Create("Other");
    // Four ways to end early: killed by hand, target destroyed, linked node destroyed although the
    // target lives, and a sequence whose move to the destroyed node has not begun yet.
    const Tween tweens[] = {
        Tweens::MoveTo(node, kUp, 1).OnComplete(count), Tweens::MoveTo(other, kUp, 1).OnComplete(count),
        Tweens::ScaleTo(node, Vec3(2), 1).SetLink(other).OnComplete(count),
        Tweens::Sequence().AppendInterval(0.5F).Append(Tweens::MoveTo(other, kUp, 1)).OnComplete(count)};
    app.RunFrames(10);
    tweens[0].Kill();
    other.Destroy();
    const Vec3 stoppedAt = node.Position();
    app.RunFrames();
    for (const Tween& tween : tweens) EXPECT_FALSE(tween.IsActive());

    // Longer than any of the tweens, so a late completion would still be counted.
    app.RunSeconds(2);
    EXPECT_EQ(node.Position(), stoppedAt);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ALoopingShakeKeepsItsRhythmWhileGameTimeStandsStill) {
    Time::SetScale(0);
    // This one follows game time and must not move at all, as the last check shows; only the
    // unscaled sequence goes on.
    Tweens::MoveTo(node, kUp, 0.1F);
    Tweens::Sequence()
        .Append(Tweens::ShakeRotation(node, 0.7F, {.strength = {0, 0, 15}, .vibrato = 30}))
        .AppendInterval(10)
        .SetLoops(Tween::kForever)
        .SetUnscaled();
    const auto widestTurnIn = [&](int frames) {
        float widest = 0;
        for (int i = 0; i < frames; ++i) {
            app.RunFrames();
            // The strength is about z alone, so the shake may tilt the node's up but not its
            // forward.
            EXPECT_THAT(node.Forward(), IsNear(kForward));
            widest = std::max(widest, Angle(node.Up(), kUp));
        }
        return widest;
    };
    // At 60 frames a second the shake lasts 42 frames and the pause 600, so one loop takes 642.
    // The frames run here add up to the same, 43 + 598 + 1, and any drift in the rhythm would show
    // in the second round.
    for (int loop = 0; loop < 2; ++loop) {
        EXPECT_THAT(widestTurnIn(43), testing::AllOf(testing::Gt(12), testing::Le(15.01F)));
        EXPECT_EQ(widestTurnIn(598), 0);
        app.RunFrames();
    }
    EXPECT_EQ(node.Position(), Vec3(0));
}

TEST_F(TweenTest, ACompletionMayStartKillAndThrow) {
    Tween sequence = Tweens::Sequence().SetLoops(Tween::kForever);
    // The first move kills its own sequence while that is being updated. The move down after it
    // must then never run, so the node ends at kUp.
    sequence.Append(Tweens::MoveTo(node, kUp, 0).OnComplete([&] { sequence.Kill(); }));
    sequence.Append(Tweens::MoveTo(node, kDown, 0));
    // Endless and without length: the update has to get past it instead of looping within one
    // frame.
    Tweens::Sequence().SetLoops(Tween::kForever);
    // The exception is logged with the node's description, and the shake started just before it
    // lives on. That shake begins at 0.1 s and takes two loops of 0.2 s, so it completes at about
    // 0.5 s, between the two checks below.
    Tweens::ScaleTo(node, Vec3(2), 0.1F).OnComplete([&] {
        Tweens::ShakeScale(node, 0.2F, {}).SetLoops(2).OnComplete(count);
        throw std::runtime_error("late");
    });
    app.RunSeconds(0.4F);
    EXPECT_EQ(completions, 0);
    app.RunSeconds(0.2F);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node.Position(), kUp);
    EXPECT_THAT(node.LocalScale(), IsNear(Vec3(2)));
    EXPECT_THAT(app.TakeLog(), testing::ElementsAre("[exception] late (in " + node.Describe() + ")"));
}

}  // namespace
}  // namespace engine
