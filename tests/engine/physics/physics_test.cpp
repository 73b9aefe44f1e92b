/*
 * Checks bodies, triggers, joints and queries of the physics engine in small scenes built from the
 * templates in Things. A test puts things in place, changes them and calls Step, which runs frames
 * until enough fixed steps have passed; then it compares positions, contacts or what a
 * TriggerRecorder heard. Queries need no step, as they must see changes made in the same frame.
 * The crowd test at the end builds its own app twice and compares the two runs.
 */
#include "engine/physics/physics.h"

#include <cstdlib>

#include "engine/physics/collider.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_listener.h"
#include "support/allocations.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Notes each enter as + and each exit as - with the other collider's name, in the order heard.
// Take hands the notes over and empties the list, so that each check sees what came after the one
// before.
class TriggerRecorder final : public Component, public TriggerListener {
public:
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::function<void(Collider&)> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        // Noted before the hook runs, so an enter whose hook throws is still on record.
        heard.push_back("+" + other.Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.Name()); }

    std::vector<std::string> heard;
};

// Default meets Default and Ground, while Ghost is given no layer to meet. Collider sizes matter
// to the numbers in the tests: Zone reaches 2 sideways and 3 up and down, Sheet has no thickness,
// and Visitor has its two colliders 3 apart on child nodes under one body.
test::TestApp::Setup Things() {
    return {.types = {test::TypesOf<TriggerRecorder>},
            .files = {{"project.yaml", "layers: [Ground, Ghost]"},
                      {"physics.yaml", "{asset: PhysicsSettings, meets: {Default: [Default, Ground]}}"},
                      {"things.yaml", R"(
entries:
  Floor: {layer: Ground, components: [BoxCollider: {size: [400, 2, 400], center: [0, -1, 0]}]}
  Block: {components: [BoxCollider: {size: 2}]}
  Pillar: {components: [CapsuleCollider: {radius: 1, height: 4}]}
  Ball: {components: [RigidBody: {freezeRotation: true}, SphereCollider]}
  Crate: {components: [RigidBody: {friction: 0.5}, BoxCollider]}
  Pawn: {components: [RigidBody: {freezeRotation: true}, CapsuleCollider: {height: 1.5, center: [0, 0.25, 0]}]}
  Walker:
    components: [RigidBody: {drag: 2, freezeRotation: true}, SphereCollider]
    children: [{name: Sensor, components: [SphereCollider: {isTrigger: true, radius: 0.7}]}]
  Zone: {components: [CapsuleCollider: {isTrigger: true, radius: 2, height: 6}, TriggerRecorder]}
  Sheet: {components: [BoxCollider: {isTrigger: true, size: [4, 4, 0]}, TriggerRecorder]}
  Visitor:
    components: [RigidBody: {isKinematic: true, useGravity: false}, TriggerRecorder]
    children:
      - {name: Head, components: [SphereCollider]}
      - {name: Tail, position: [0, 0, -3], components: [BoxCollider]}
  Hook: {components: [RigidBody: {isKinematic: true}, FixedJoint]}
)"}}};
}

class PhysicsTest : public testing::Test {
protected:
    Node& Put(const std::string& name, Vec3 position) {
        Node& node = app.Spawn("things/" + name);
        node.SetPosition(position);
        return node;
    }
    // The named template must have a RigidBody, since the pointer is dereferenced unchecked.
    RigidBody& PutBody(const std::string& name, Vec3 position) {
        return *Put(name, position).GetComponent<RigidBody>();
    }
    void Step(int count = 1) {
        // Counts fixed steps instead of frames, so that tests do not depend on how many steps a
        // frame holds. A count of 0 runs nothing.
        const auto end = Time::FixedStepCount() + count;
        while (Time::FixedStepCount() < end) app.RunFrames();
    }
    static std::optional<RayHit> RayDown(Vec3 from, LayerMask layers = LayerMask::Everything()) {
        return Physics::Raycast(from, kDown, kLargestFloat, layers);
    }

    test::TestApp app{Things()};
};

TEST_F(PhysicsTest, BodiesComeToRestOnTheFloorAndFallWhenItGoes) {
    Node& floor = Put("Floor", {});
    // All three come to rest at 0.5 despite their shapes. The pawn's capsule is 1.5 high around
    // 0.25, so its lower end is at 0.25 - 0.75 = -0.5.
    const std::array bodies{&PutBody("Ball", {0, 3, 0}), &PutBody("Crate", {5, 3, 0}), &PutBody("Pawn", {-5, 3, 0})};
    Step(200);
    for (const RigidBody* body : bodies) {
        EXPECT_NEAR(body->Position().y, 0.5F, 0.03F) << body->Name();
        EXPECT_LT(Length(body->Velocity()), 0.05F) << body->Name();
    }
    EXPECT_TRUE(bodies[0]->IsSleeping());

    // The ball is asleep by now, so taking its support away has to wake it.
    floor.SetActive(false);
    Step(50);
    for (const RigidBody* body : bodies) EXPECT_LT(body->Position().y, -4) << body->Name();
}

TEST_F(PhysicsTest, AccelerationIgnoresMassAndEndsAtTheSpeedThatDragAllows) {
    Put("Floor", {});
    RigidBody& walker = PutBody("Walker", {0, 0.5F, 0});
    walker.SetMass(50);
    for (int i = 0; i < 250; ++i) {
        walker.AddAcceleration({6, 0, 0});
        Step();
    }
    // Speed settles where drag takes away what is added: 6 / 2 = 3. Were the push a force, the
    // mass of 50 would leave a fiftieth of that.
    EXPECT_THAT(walker.Velocity(), IsNear({3, 0, 0}, 0.01F));
}

TEST_F(PhysicsTest, ADrivenBodySlidesAlongWallsAndShovesLighterOnes) {
    // Scaled into a long wall whose near face is at x = 1, so a ball of radius 0.5 stops at x =
    // 0.5.
    Put("Block", {2, 0, 0}).SetLocalScale({1, 1, 50});
    RigidBody& player = PutBody("Ball", {});
    RigidBody& light = PutBody("Ball", {0.5F, 0, 4});
    for (RigidBody* body : {&player, &light}) body->SetConstraints({.positionY = true});
    player.SetMass(100);
    for (int i = 0; i < 50; ++i) {
        // The 9 upwards must be swallowed by the constraint on y, and the 5 towards the wall by
        // the wall. What is left is z, which goes 5 in these 50 steps.
        player.SetVelocity({5, 9, 5});
        Step();
    }
    EXPECT_THAT(player.Position(), IsNear({0.5F, 0, 5}, 0.1F));
    // Two radii ahead of the player's 5 is 6, so the light ball has been pushed on from 4.
    EXPECT_GT(light.Position().z, 5.8F);
    EXPECT_THAT(player.FixedContacts(), ElementsAre(IsNear({-1, 0, 0}))) << "the wall, not the ball that it shoves";

    // Put away and taken out again elsewhere, as from a pool, it is not told of the wall before its next step.
    player.SetEnabled(false);
    player.SetEnabled(true);
    EXPECT_THAT(player.FixedContacts(), IsEmpty());
    player.SetVelocity({5, 0, 0});
    Step();
    ASSERT_THAT(player.FixedContacts(), SizeIs(1));
    // Moved clear of the wall, the body must lose the contact with the next step, not keep the old
    // one.
    player.SetPosition({-5, 0, 0});
    Step();
    EXPECT_THAT(player.FixedContacts(), IsEmpty());
}

TEST_F(PhysicsTest, ABodyStaysOnTheFloorAsItGrowsAndShrinks) {
    Put("Floor", {});
    Node& ball = Put("Ball", {0, 0.5F, 0});
    // The radius jumps from 0.5 to 3 with the middle still at 0.5, so the ball is suddenly 2.5
    // deep in the floor. It must be raised to 3 gently, without overshooting.
    ball.SetLocalScale(Vec3(6));
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_LT(ball.Position().y, 3.01F) << "shot out of the floor";
    }
    EXPECT_NEAR(ball.Position().y, 3, 0.02F);

    // Now the radius is 1 and the ball hangs 2 above the floor; it has to notice and fall.
    ball.SetLocalScale(Vec3(2));
    Step(75);
    EXPECT_NEAR(ball.Position().y, 1, 0.02F);
}

TEST_F(PhysicsTest, APooledBodyCanBeCarriedPutAwayAndUsedAgain) {
    Put("Floor", {});
    RigidBody& body = PutBody("Ball", {0, 0.5F, 0});
    Node& ball = body.GetNode();
    Node& hook = Put("Hook", {0, 5, 0});
    body.SetVelocity({1, 0, 0});
    body.SetKinematic(true);
    ball.SetParent(&hook);
    hook.SetPosition({10, 9, 0});
    Step(10);
    // The ball hung 4.5 below the hook when it was attached, so 9 - 4.5 = 4.5. The velocity given
    // before must not move it while it is kinematic.
    EXPECT_THAT(ball.Position(), IsNear({10, 4.5F, 0}));

    ball.SetActive(false);
    ball.SetParent(nullptr);
    // Made dynamic while inactive: the steps that follow must not let it fall.
    body.SetKinematic(false);
    Step(10);
    ball.SetActive(true);
    ball.SetPosition({-20, 1, 3});
    Step(50);
    // It drops from 1 to 0.5 and keeps its x and z, so no speed is left over from its earlier use.
    EXPECT_THAT(ball.Position(), IsNear({-20, 0.5F, 3}, 0.02F));
}

TEST_F(PhysicsTest, OnlyLayersThatMeetBlockAndTrigger) {
    Put("Floor", {});
    // Lies under the floor, from -3 down to -9. A ball that ends below -10 has fallen right
    // through it, so silence shows that the layers do not meet.
    auto& zone = *Put("Zone", {0, -6, 0}).GetComponent<TriggerRecorder>();
    Node& ball = Put("Ball", {0, 0.5F, 0});
    Step(50);
    ball.SetLayer(LayerNumber("Ghost"));
    Step(100);
    EXPECT_LT(ball.Position().y, -10);
    EXPECT_THAT(zone.Take(), IsEmpty());
}

TEST_F(PhysicsTest, TriggersFirePerColliderAndReachTheBodyOfAKinematicVisitor) {
    for (const std::string name : {"Zone", "Sheet"}) {
        SCOPED_TRACE(name);
        auto& zone = *Put(name, {}).GetComponent<TriggerRecorder>();
        Node& visitor = Put("Visitor", {0, 0, -10});
        Step();
        EXPECT_THAT(zone.Take(), IsEmpty());

        // At the origin Head is inside, and Tail at z = -3 is outside. Moving on by 3 swaps them,
        // and the exit is heard before the enter. The visitor's recorder sits on the body's node,
        // yet hears for the colliders of its children.
        visitor.SetPosition({});
        Step(3);
        EXPECT_THAT(zone.Take(), ElementsAre("+Head"));
        visitor.SetPosition({0, 0, 3});
        Step(3);
        EXPECT_THAT(zone.Take(), ElementsAre("-Head", "+Tail"));
        EXPECT_THAT(visitor.GetComponent<TriggerRecorder>()->Take(), ElementsAre("+" + name, "-" + name, "+" + name));
        zone.GetNode().Destroy();
        visitor.Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, SwitchingOffFiresNoExitAndSwitchingOnFiresEnterAgain) {
    auto& zone = *Put("Zone", {}).GetComponent<TriggerRecorder>();
    Node& visitor = Put("Visitor", {});
    Node& head = app.Find("Head");
    const std::function<void(bool)> switches[] = {
        [&](bool on) { zone.GetComponent<Collider>()->SetEnabled(on); },
        [&](bool on) { head.GetComponent<Collider>()->SetEnabled(on); },
        [&](bool on) { visitor.SetActive(on); },
    };
    Step();
    zone.Take();
    for (const auto& turn : switches) {
        // With 0 steps off, the collider goes and comes back before the physics runs, and that
        // must still count as a new enter.
        for (const int stepsOff : {0, 2}) {
            turn(false);
            Step(stepsOff);
            turn(true);
            Step(2);
            EXPECT_THAT(zone.Take(), ElementsAre("+Head"));
        }
    }

    // None of these is a leaving or a coming.
    visitor.GetComponent<RigidBody>()->SetKinematic(false);
    visitor.SetParent(Node::Create("Pool"));
    Step(2);
    visitor.Destroy();
    // Neither turning dynamic, nor a new parent, nor being destroyed may be reported to the zone.
    Step(3);
    EXPECT_THAT(zone.Take(), IsEmpty());
}

TEST_F(PhysicsTest, AListenerMayThrowOrTakeOthersAway) {
    auto& zone = *Put("Zone", {}).GetComponent<TriggerRecorder>();
    Put("Block", {});
    Node& second = Put("Pillar", {});
    // Its near face is at 2.2 - 0.5 = 1.7, inside the zone's radius of 2.
    Put("Crate", {0, 0, 2.2F});
    zone.onEnter = [&](Collider&) {
        second.SetActive(false);
        throw std::runtime_error("clumsy");
    };
    Step();
    // The first enter switches the pillar off, so the pillar's own enter must not come. The hook
    // throws on both enters that do, and each time the error is logged and the rest goes on.
    EXPECT_THAT(zone.Take(), ElementsAre("+Block", "+Crate"));
    EXPECT_EQ(app.Logged("clumsy"), 2);
    app.TakeLog();
}

TEST_F(PhysicsTest, RaysGiveTheNearestSolidPointAndItsNormal) {
    Put("Floor", {});
    Put("Ball", {0, 5, 0});
    Put("Zone", {0, 20, 0});
    Put("Pillar", {10, 2, 0});
    Put("Block", {20, 1, 0}).SetRotation(Euler(0, 45, 0));
    // The first direction has length 7, so directions need not be normalised. In the last case the
    // block is turned by 45 degrees and its near edge is sqrt(2) from its middle; half a unit to
    // the side, the slanted face is half a unit further back, at 0.5 - sqrt(2).
    const struct {
        Vec3 origin, direction, point, normal;
    } cases[] = {
        {{0, 1000, 0}, {0, -7, 0}, {0, 5.5F, 0}, kUp},  // through the trigger
        {{0, 5, 0}, kDown, {0, 0, 0}, kUp},             // out of the ball
        {{10, 9, 0}, kDown, {10, 4, 0}, kUp},
        {{10, 2.5F, -5}, kForward, {10, 2.5F, -1}, -kForward},
        {{20.5F, 1, -5}, kForward, {20.5F, 1, 0.5F - std::sqrt(2.0F)}, Normalized(Vec3(1, 0, -1))},
    };
    for (const auto& [origin, direction, point, normal] : cases) {
        const auto hit = Physics::Raycast(origin, direction, kInfinity, LayerMask::Everything());
        ASSERT_TRUE(hit) << testing::PrintToString(origin);
        EXPECT_THAT(hit->point, IsNear(point));
        EXPECT_THAT(hit->normal, IsNear(normal));
    }

    EXPECT_EQ(RayDown({0, 9, 0}, LayerMask::Of(LayerNumber("Ground")))->collider->Name(), "Floor");
    // The ball's top is at 5.5, which is 3.5 below the start, so a ray of 3.4 falls just short.
    EXPECT_FALSE(Physics::Raycast({0, 9, 0}, kDown, 3.4F, LayerMask::Everything()));
    // A zero direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({0, 9, 0}, {}, 100, LayerMask::Everything()));
}

// No step is run in this test, so queries have to pick up moves, scales and switches by
// themselves.
TEST_F(PhysicsTest, QueriesSeeChangesOfTheSameFrame) {
    Node& holder = *Node::Create("Holder");
    Node& block = Put("Block", {});
    block.SetParent(&holder);
    EXPECT_TRUE(RayDown({0, 9, 0}));

    holder.SetPosition({30, 0, 0});
    holder.SetLocalScale(Vec3(3));
    EXPECT_FALSE(RayDown({0, 9, 0}));
    // Tripled, the block reaches 3 to each side of x = 30, so a ray at 32 meets its top at y = 3.
    EXPECT_THAT(RayDown({32, 9, 0}).value().point, IsNear({32, 3, 0}));
    holder.SetActive(false);
    EXPECT_FALSE(RayDown({30, 9, 0}));
    holder.SetActive(true);

    Put("Ball", {34.5F, 0, 0});
    // Each offset of its middle is 1.2, about 2.08 in all and more than the two radii of 1 + 0.5.
    // Its bounds start 0.7 away on each axis, so a test by bounds alone would count it.
    Put("Ball", {34.7F, 1.2F, 1.2F});  // only its bounds touch
    std::array<Collider*, 3> found{};
    ASSERT_EQ(Physics::OverlapSphere({33.5F, 0, 0}, 1, found, LayerMask::Everything()), 2);
    EXPECT_THAT((std::array{found[0]->Name(), found[1]->Name()}), UnorderedElementsAre("Block", "Ball"));
    // The result is the number written, limited by the room given, not the number that overlap.
    EXPECT_EQ(Physics::OverlapSphere({33.5F, 0, 0}, 1, std::span(found).first(1), LayerMask::Everything()), 1);
    EXPECT_EQ(Physics::OverlapSphere({33.5F, 0, 0}, 1, found, LayerMask::Of(LayerNumber("Ground"))), 0);
}

TEST_F(PhysicsTest, QueriesSeeAMoveMadeAfterALayerChange) {
    Node& block = Put("Block", {});
    EXPECT_TRUE(RayDown({0, 9, 0}));
    block.SetLayer(LayerNumber("Ghost"));
    // Rays go by the mask they are given and not by which layers meet, so a Ghost block is still
    // hit.
    EXPECT_TRUE(RayDown({0, 9, 0}));
    block.SetPosition({30, 0, 0});
    EXPECT_FALSE(RayDown({0, 9, 0}));
    EXPECT_TRUE(RayDown({30, 9, 0}));
}

TEST_F(PhysicsTest, WritingATransformTeleportsItsBodyPastWhatLiesBetween) {
    Put("Floor", {});
    Put("Block", {5, 1, 0});
    TriggerRecorder& zone = *Put("Zone", {10, 0, 0}).GetComponent<TriggerRecorder>();
    RigidBody& ball = PutBody("Ball", {0, 0.5F, 0});
    Step(50);
    ASSERT_TRUE(ball.IsSleeping());
    // The zone reaches down into the floor, so anything it heard while the ball settled is dropped
    // here.
    zone.Take();

    // The straight way from 0 to 20 leads through the block and the zone, and neither may notice.
    // The sleeping ball must also wake, to fall from 3 to 0.5.
    ball.GetNode().SetPosition({20, 3, 0});
    Step(100);
    EXPECT_THAT(ball.Position(), IsNear({20, 0.5F, 0}, 0.02F));
    EXPECT_THAT(zone.Take(), IsEmpty());
}

TEST_F(PhysicsTest, AJointCarriesItsBodyUntilItIsTakenAway) {
    Node& hook = Put("Hook", {0, 10, 0});
    RigidBody& ball = PutBody("Ball", {0, 10, 1});
    auto& joint = *hook.GetComponent<FixedJoint>();
    joint.SetConnectedBody(&ball);
    hook.SetPositionAndRotation({5, 10, 0}, Euler(0, 90, 0));
    Step(20);
    // The ball was 1 ahead of the hook when it was connected. The hook's quarter turn takes ahead
    // to the right, so it ends at 5 + 1 = 6.
    EXPECT_THAT(ball.Position(), IsNear({6, 10, 0}));

    joint.SetConnectedBody(nullptr);
    Step(20);
    EXPECT_LT(ball.Position().y, 9.5F);
    // The offset is taken when the body is connected, so the ball has to be moved to the hook
    // first.
    ball.SetPosition(hook.Position());
    joint.SetConnectedBody(&ball);
    Step(20);
    EXPECT_THAT(ball.Position(), IsNear(hook.Position()));
}

/// Presses six hundred bodies into a huddle, and gives the places where they end. So many that the steps ask for
/// their memory ahead.
std::vector<Vec3> RunHuddle() {
    test::TestApp app(Things());
    app.Spawn("things/Floor");
    std::vector<RigidBody*> crowd;
    for (int i = 0; i < 600; ++i) {
        crowd.push_back(app.Spawn("things/Walker").GetComponent<RigidBody>());
        const std::div_t cell = std::div(i, 25);
        // Sets them out in 24 rows of 25.
        crowd.back()->SetPosition({static_cast<float>(cell.rem) * 1.3F, 0.5F, static_cast<float>(cell.quot) * 1.1F});
    }
    const auto press = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            for (RigidBody* body : crowd) body->AddAcceleration(Normalized(Flat(-body->Position())));
            app.RunFrames();
        }
    };
    // Gives buffers time to grow to the size that the huddle needs; after that, further frames
    // must allocate nothing.
    press(400);
    EXPECT_EQ(test::AllocationsIn([&] { press(30); }), 0U);

    std::vector<Vec3> places;
    for (const RigidBody* body : crowd) places.push_back(body->Position());
    return places;
}

TEST(PhysicsCrowd, RunsTheSameTwiceAndAllocatesNothingOnceSteady) {
    // Compares the floats exactly, so the slightest difference in the order of the work would
    // show.
    EXPECT_EQ(RunHuddle(), RunHuddle());
}

}  // namespace
}  // namespace engine
