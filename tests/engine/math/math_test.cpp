/*
 * Checks rotations, curves, gradients and random draws, mostly at the inputs where the plain
 * formulas break down: zero vectors, infinities, NaN and times outside the keys.
 */
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::IsNear;

TEST(Math, EulerAnglesFollowOneConvention) {
    EXPECT_THAT(Euler(-90, 0, 0) * kForward, IsNear(kUp));
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    // The last case looks straight down, where turns about y and z coincide, so the angles must be
    // read back with z as 0.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 45, 270), Vec3(90, 30, 0)}) {
        EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles, 0.05F));
    }
    EXPECT_LT(Angle(LookRotation({1, 1, 0}), Euler(-45, 90, 0)), 0.01F);
}

TEST(Math, DegenerateInputGivesFiniteResults) {
    // In turn: no direction, a direction along up, opposite directions with no single axis between
    // them, and a zero start.
    for (const Quat& turn :
         {LookRotation({}), LookRotation(kUp), FromToRotation(kUp, kDown), FromToRotation({}, kUp)}) {
        EXPECT_NEAR(Length(turn * kForward), 1, 1e-4F);
    }
    EXPECT_TRUE(IsFinite(Pose{.scale = Vec3(0)}.InverseTransformPoint({1, 2, 3})));
    EXPECT_EQ(ToInt(kInfinity), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(std::nanf("")), 0);
}

TEST(Curve, IsHeldOutsideItsKeysAndSmoothingDoesNotOvershoot) {
    // The slope falls from 10 to about 0.11 at the middle key. A plain average of the two, near 5,
    // would carry the curve above 1.1.
    Curve curve{{{0, 0}, {0.1F, 1}, {1, 1.1F}}};
    curve.Smooth();
    EXPECT_EQ(curve.Evaluate(-kInfinity), 0);
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 0);
    EXPECT_EQ(curve.Evaluate(kInfinity), 1.1F);
    for (float t = 0; t < 1; t += 0.01F) EXPECT_LE(curve.Evaluate(t), 1.1F);
}

TEST(Gradient, BlendsBetweenItsStopsAndIsHeldOutsideThem) {
    const Gradient gradient{{{0, kClear}, {1, kBlack}, {3, kWhite}}};
    // Time 2 is halfway between the stops at 1 and 3, hence half grey.
    EXPECT_EQ(gradient.Evaluate(2), (Color{0.5F, 0.5F, 0.5F, 1}));
    EXPECT_EQ(gradient.Evaluate(std::nanf("")), kClear);
    EXPECT_EQ(gradient.Evaluate(kInfinity), kWhite);
}

TEST(Random, ASavedStateRepeatsItsDrawsAndRangesKeepTheirBounds) {
    RandomGenerator random(7);
    RandomGenerator saved = random;
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) {
        // The upper bound is left out: the draws are -1, 0 and 1.
        const int value = random.Range(-1, 2);
        EXPECT_EQ(value, saved.Range(-1, 2));
        ++seen[value];
    }
    EXPECT_THAT(seen, testing::ElementsAre(testing::Key(-1), testing::Key(0), testing::Key(1)));
}

}  // namespace
}  // namespace engine
