/*
 * Moves the parents of a tail and of a springy belly by hand and checks how the two components
 * bend the nodes between frames. A jump counts as motion only against a place seen earlier, so
 * tests run a frame first and move the creature after it. Later checks let a second or more pass,
 * until the motion has settled.
 */
#include "engine/animation/spring_bones.h"
#include "engine/animation/tail_chain.h"
#include "engine/physics/collider.h"
#include "support/allocations.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::IsNear;

// Three links of length 1 lie along z, so the tip rests at z = 3. With the sway at 0 nothing moves
// unless a test moves it.
constexpr const char* kLizard = R"(
children:
  - name: Tail0
    components: [TailChain: {sway: 0}]
    children:
      - name: Tail1
        position: [0, 0, 1]
        children: [{name: Tail2, position: [0, 0, 1], children: [{name: Tail3, position: [0, 0, 1]}]}]
  - {name: Belly, components: [SpringBones]}
)";

constexpr const char* kReacher = R"(
children:
  - name: Tail0
    components: [TailChain: {sway: 0, ikTarget: Target}]
    children:
      - name: Tail1
        position: [0, 0, 1]
        children: [{name: Tail2, position: [0, 0, 1], children: [{name: Tail3, position: [0, 0, 1]}]}]
  - name: Target
)";

struct BonesTest : testing::Test {
    Vec3 At(std::string_view name) { return app.Find(name).Position(); }

    test::TestApp app{{.files = {{"Lizard.yaml", kLizard}}}};
    Node& lizard = app.Spawn("Lizard");
    TailChain& tail = app.Get<TailChain>("Tail0");
    Node& belly = app.Find("Belly");
};

TEST_F(BonesTest, ATailTrailsKeepsItsLengthAndStraightens) {
    app.RunFrames();
    lizard.SetPosition({1, 0, 0});
    app.RunFrames();
    EXPECT_LT(At("Tail3").x, 0.6F);
    EXPECT_NEAR(Distance(At("Tail2"), At("Tail3")), 1, 1e-3F);
    EXPECT_THAT(app.Find("Tail1").Forward(), IsNear(At("Tail2") - At("Tail1")));
    // The two seconds serve twice: they must not allocate, and they give the tail time to
    // straighten behind its new root.
    EXPECT_EQ(test::AllocationsIn([&] { app.RunSeconds(2); }), 0U);
    EXPECT_THAT(At("Tail3"), IsNear({1, 0, 3}, 0.01F));
}

TEST_F(BonesTest, ATailComesBackFromNoLengthAndNoScale) {
    tail.SetLengthMultiplier(0);
    app.RunFrames(2);
    EXPECT_THAT(At("Tail3"), IsNear(Vec3(0)));
    // A scale of zero leaves no directions to work from. What follows shows that neither component
    // keeps a broken value from it.
    lizard.SetLocalScale(Vec3(0));
    app.RunFrames(2);
    lizard.SetLocalScale(Vec3(2));
    tail.SetLengthMultiplier(0.75F);
    app.RunSeconds(1);
    // Three links times scale 2 times multiplier 0.75 make 4.5.
    EXPECT_THAT(At("Tail3"), IsNear({0, 0, 4.5F}, 0.01F));
    EXPECT_THAT(belly.LocalScale(), IsNear(Vec3(1), 0.01F));
}

TEST(ReachingTail, EndsOnItsTargetAndArchesWithLengthToSpare) {
    test::TestApp app{{.files = {{"Reacher.yaml", kReacher}}}};
    app.Spawn("Reacher");
    Node& target = app.Find("Target");
    // The stretched scale also reaches the links below, which become 1, 3 and 3 long. The first
    // target, 9 away, is thus beyond the 7 of the tail, and the others leave length to spare. The
    // last one lies on the root itself.
    app.Find("Tail1").SetLocalScale({1, 1, 3});
    for (const auto& [place, arches] : {std::pair{Vec3(9, 0, 0), false}, {Vec3(0, 0, -1), true}, {Vec3(0), true}}) {
        target.SetPosition(place);
        app.RunFrames();
        EXPECT_THAT(app.Find("Tail3").Position(), IsNear(place));
        app.RunSeconds(1);
        EXPECT_EQ(app.Find("Tail1").Position().y > 0.5F, arches);
    }
}

TEST_F(BonesTest, ATailKeepsOutOfItsColliders) {
    Node& ball = *Node::Create("Ball");
    // Tail2 rests at (0, 0, 2), inside the ball but off its centre, which leaves a direction to be
    // pushed in.
    ball.SetPosition({0.1F, 0, 2});
    const Handle<Collider> colliders[] = {ball.AddComponent<SphereCollider>()};
    tail.SetColliders(colliders);
    app.RunSeconds(1);
    EXPECT_GT(Distance(At("Tail2"), ball.Position()), 0.499F);
}

TEST_F(BonesTest, ASpringLeansBackSwingsOverAndSettles) {
    app.RunFrames();
    lizard.SetPosition({0.3F, 0, 0});
    app.RunFrames();
    EXPECT_LT(belly.Up().x, -0.15F);
    EXPECT_TRUE(app.RunUntil([&] { return belly.Up().x > 0.02F; }, 0.5F));
    app.RunSeconds(3);
    EXPECT_THAT(belly.Up(), IsNear(kUp));
    EXPECT_THAT(belly.LocalScale(), IsNear(Vec3(1)));
}

TEST_F(BonesTest, ASpringGivesBackThePoseThatOthersWrote) {
    SpringBones& spring = app.Get<SpringBones>("Belly");
    // The leap is over 140 units long, yet the lean has to stay under 25 degrees: the spring
    // limits it, however far the jump.
    const auto jolt = [&] {
        app.RunFrames();
        lizard.SetPosition(lizard.Position() + Vec3(100, 100, 0));
        app.RunFrames();
        EXPECT_THAT(Angle(belly.Up(), kUp), testing::AllOf(testing::Gt(5), testing::Lt(25)));
    };
    jolt();
    // The scale is written while the spring is bending the node. It must come through as the new
    // rest pose and not be lost to the one the spring had kept.
    belly.SetLocalScale(Vec3(3));
    spring.SetStrength(0);
    app.RunFrames();
    EXPECT_EQ(belly.LocalScale(), Vec3(3));
    EXPECT_EQ(belly.Up(), kUp);

    spring.SetStrength(1);
    jolt();
    // No frame runs after this, so the pose has to be given back within the call.
    spring.SetEnabled(false);
    EXPECT_EQ(belly.LocalScale(), Vec3(3));
    EXPECT_EQ(belly.Up(), kUp);
}

}  // namespace
}  // namespace engine
