/*
 * Checks how velocity and heading follow from a direction, how the creature gets along walls, and
 * how the camera and the culling of bones react to it. The first two Movement tests drive a bare
 * Movement in a small TestApp, and the other tests run the game's content in an Arena. Several
 * tests read meshes and colliders out of the spawned content and compare them with each other, so
 * a change to the drawn models can fail them as well as a change to the code. Where a value eases
 * over time, the checks come after a stated run of seconds.
 */
#include "engine/animation/spring_bones.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "model/required_service.h"
#include "pivot/arena.h"
#include "pivot/interactive/interactive_objects_manager.h"
#include "pivot/player/align_to_ground_on_awake.h"
#include "pivot/player/camera_ctrl.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

using test::IsNear;

// Movement is a plain member and not a component, so this wraps it to let content set its fields
// and a test reach it through the node.
struct Mover final : Component {
    Movement movement;
    ENGINE_FIELDS(Mover, movement)
};

TEST(Movement, ScalesBySpeedAndTurnsWithTheTravel) {
    test::TestApp app({{test::TypesOf<Mover>},
                       {{"Cart.yaml",
                         "{components: [RigidBody, Mover: {movement: {rotateTransform: Nose, rotateSpeed: 1}}],"
                         " children: [{name: Nose}]}"}}});
    Node& cart = app.Spawn("Cart");
    const Node& nose = app.Find("Nose");
    Movement& movement = cart.GetComponent<Mover>()->movement;
    movement.Init(cart);
    movement.Speed = 3;
    const auto heading = [&] { return EulerAngles(nose.Rotation()).y; };

    movement.SetVelocity(1, 0);
    EXPECT_THAT(movement.Rigidbody()->Velocity(), IsNear({3, 0, 0}));
    // The goal is a heading of 90 degrees, and speed 1 over 1.5 s covers 1.5 times the way there:
    // 90 * 1.5 = 135.
    movement.UpdateRotate(1.5F);
    EXPECT_NEAR(heading(), 135, 0.1F) << "the turn is not limited to its goal";

    // Standing still gives no direction to turn to, so the last heading is kept.
    movement.SetVelocity({});
    movement.UpdateRotate(1);
    EXPECT_NEAR(heading(), 135, 0.1F);

    // Straight up is not zero, but it has no heading on the ground either; here the nose goes back
    // to the world's forward, all the way, as 1 * 1 s is the whole turn.
    movement.SetVelocity(kUp);
    movement.UpdateRotate(1);
    EXPECT_THAT(nose.Forward(), IsNear(kForward));

    // Unlike UpdateRotate, this turn is limited by an angle. The height of 50 is ignored, which
    // leaves (1, -1), a heading of 135 degrees; from 0 the nose gets only 90 of them in one
    // second.
    movement.RotateXZ({1, 50, -1}, 90, 1);
    EXPECT_NEAR(heading(), 90, 0.1F);
}

TEST(Movement, AgainstAWallEvenTheSlowestPushIsTaken) {
    test::TestApp app({{test::TypesOf<Mover>},
                       {{"Cart.yaml",
                         "{components: [RigidBody: {useGravity: false, constraints: {positionY: true}}, SphereCollider,"
                         " Mover: {movement: {rotateTransform: ., rotateSpeed: 1}}]}"},
                        {"Wall.yaml", "{position: [1, 0, 0], components: [BoxCollider: {size: [1, 2, 10]}]}"}}});
    app.Spawn("Wall");
    Node& cart = app.Spawn("Cart");
    Movement& movement = cart.GetComponent<Mover>()->movement;
    movement.Init(cart);
    movement.Speed = 2;
    // Long enough to reach the wall and press on it, as the slow pushes below matter only while
    // the body has a contact. The assertion after the loop makes sure that it has one.
    for (int frame = 0; frame < 30; ++frame) {
        movement.SetVelocity(1, 0.1F);
        app.RunFrames(1);
    }
    ASSERT_FALSE(movement.Rigidbody()->FixedContacts().empty());
    // The square of 1e-24 is 1e-48, less than the smallest float, so a length worked out from it
    // is 0 though the velocity is not. Dividing by such a length gives no number. The plain 0 is
    // the ordinary end of the same range.
    for (const float speed : {1e-24F, 1e-30F, 0.0F}) {
        movement.Speed = speed;
        movement.SetVelocity(1, 0.1F);
        // A body refuses a velocity that is not a number, and would keep sliding at its old speed.
        EXPECT_LT(Length(movement.Rigidbody()->Velocity()), 1e-6F) << speed;
    }
}

// An open pen round (0, 6): its sides stand at x = -3 and 3 and its back at z = 8.5; its front, at z = 3.5, has a
// door between x = -1.7 and 1.7. A stage's wall faces the middle along z = 22.
TEST(Movement, TheCreatureSlidesAlongWallsRoundPostsAndThroughTheDoorAtEverySize) {
    struct Case {
        const char* name;
        /// It starts at `from` + `byRadius` times its radius.
        Vec2 from;
        // Keeps the start equally close to a wall at every size. The first case starts at x = -3.2
        // - 0.3 * 0.48 = -3.344 at size 1, and further out when the body is larger.
        Vec2 byRadius;
        Vec2 stick;
        /// Where it must have got to, along x (0) or z (1).
        int axis;
        // The side that counts follows from the start: a value above the start must be exceeded,
        // one below it must be undercut. The third case starts near x = 2.3 and must get below -1.
        float beyond;
    };
    const Case cases[] = {
        {"round a corner post that it meets off centre", {-3.2F, 0}, {-0.3F, 0}, {0, 1}, 1, 10},
        {"along the front and in at the door", {-6, 0}, {}, {1, 0.6F}, 1, 4},
        {"out of a far corner along the back", {2.8F, 8.3F}, {-1, -1}, {-1, 0.5F}, 0, -1},
        {"along the inside of the front and out at the door", {2.8F, 3.7F}, {-1, 1}, {-1, -0.5F}, 1, 3},
        {"along a stage's wall", {0, 18}, {}, {1, 0.5F}, 0, 6},
        {"along the outside of a side, pushed nearly square into it", {-3.2F, 5}, {-1, 0}, {1, 0.2F}, 1, 9.5F},
    };
    // The sizes in the stages that have pens, and the largest, which rage brings.
    for (const float size : {1.0F, 2.1F, 2.1F * 1.35F}) {
        Arena arena;
        Oxa::ServicesStorage::Register<InteractiveObjectsManager>(MakeSaved<InteractiveObjectsManager>());
        PlayerCtrl& player = arena.StartPlayer();
        arena.Spawn("pivot/interactive/gates/KeyPen").SetPosition({0, 0, 6});
        // The bar shuts the doorway, so it is switched off to leave the door open for the cases
        // that go through it.
        arena.Find("Bar").SetActive(false);
        arena.Spawn("pivot/stages/grounds/Wall");
        // The collider sits on this node, so scaling it sets the size of the body that meets the
        // walls, without experience or rage.
        arena.Find("Model").SetLocalScale(Vec3(size));
        for (const Case& each : cases) {
            const Vec2 from = each.from + each.byRadius * 0.48F * size;
            player.GetNode().SetPosition({from.x, player.Position().y, from.y});
            // The cases share one arena, and speed left from the case before would carry the
            // creature off its start.
            player.GetComponent<RigidBody>()->SetVelocity({});
            for (int frame = 0; frame < 240; ++frame) arena.Steer(each.stick);

            const Vec2 reached(player.Position().x, player.Position().z);
            EXPECT_TRUE(each.beyond > from[each.axis] ? reached[each.axis] > each.beyond
                                                      : reached[each.axis] < each.beyond)
                << each.name << " at size " << size << ": held at " << testing::PrintToString(player.Position());
        }
    }
}

TEST(Movement, APensDoorPostsStandBesideItsDoorwayNotInIt) {
    // The doorway is as wide as the bar that shuts it. A post drawn in it once had a creature that went through the
    // open door sink into the post; the leaves, hinged at the posts' faces, are drawn apart from the pen.
    Arena arena;
    Oxa::ServicesStorage::Register<InteractiveObjectsManager>(MakeSaved<InteractiveObjectsManager>());
    Node& pen = arena.Spawn("pivot/interactive/gates/KeyPen");
    const Node& door = arena.Find("Gate");
    // Half the width, since the vertices are measured from the pen's middle: a doorway 3.4 wide
    // would give 1.7 to each side.
    const float doorway = arena.Find("Bar").GetComponent<BoxCollider>()->Size().x / 2;
    int beside = 0;
    for (const MeshVertex& vertex : pen.GetComponent<MeshRenderer>()->SharedMesh()->Model().vertices) {
        // Leaves only what stands above the floor and within 0.5 of the door's own line, so the
        // pen's sides and back do not count.
        if (vertex.position.y < 0.1F || std::abs(vertex.position.z - door.LocalPosition().z) > 0.5F) continue;
        ++beside;
        EXPECT_GE(std::abs(vertex.position.x), doorway - 0.01F) << testing::PrintToString(vertex.position);
    }
    // Without this, a mesh with no vertex near the door would pass with nothing compared.
    EXPECT_GT(beside, 0);
}

TEST(Movement, EveryStagesWallsKeepTheCreaturesBodyOffWhatIsDrawnAlongThemAtItsLargest) {
    // The body is drawn larger than the sphere that it collides with, so a wall's solid face stands that much in
    // front of the boulders, fences or kerbs drawn along it. Rage makes the largest size larger still.
    constexpr float kRage = 1.35F;
    constexpr float kJellyRadius = 0.5F;
    struct Case {
        const char* ground;
        float largest;
    };
    const Case cases[] = {
        {"pivot/stages/garden/Small", 2.1F * kRage},  {"pivot/stages/garden/Large", 4.2F * kRage},
        {"pivot/stages/village/Small", 2.1F * kRage}, {"pivot/stages/village/Large", 4.2F * kRage},
        {"pivot/stages/city/Small", 2.1F * kRage},    {"pivot/stages/city/Large", 4.2F * kRage},
    };
    Arena arena;
    Oxa::ServicesStorage::Register<InteractiveObjectsManager>(MakeSaved<InteractiveObjectsManager>());
    PlayerCtrl& player = arena.StartPlayer();
    const float collides = player.GetNode().FindDescendant("Model")->GetComponent<SphereCollider>()->Radius();
    // The jelly's own radius times the scale of the node that turns it; both radii are those of
    // size 1, and are multiplied by the largest size below.
    const float drawn = kJellyRadius * player.GetNode().FindDescendant("Turning")->LocalScale().x;
    ASSERT_GT(drawn, collides);
    for (const Case& each : cases) {
        Node& stage = arena.Spawn(each.ground);
        // The middle's distance to the nearest wall's face, each wall being thin across the way to the middle.
        float inside = std::numeric_limits<float>::max();
        for (const Node* wall : stage.FindDescendant("Bounds")->Children()) {
            const Bounds box = wall->GetComponent<BoxCollider>()->WorldShape().WorldBounds();
            // A wall's thin side faces the middle, so the shorter of x (0) and z (2) is the axis
            // to measure along.
            const int across = box.Size().x < box.Size().z ? 0 : 2;
            // Both faces are offered and the smaller distance wins, so it does not matter on which
            // side of the middle the wall stands. A wall from z = -23 to -22 gives 22.
            inside = std::min({inside, std::abs(box.Min()[across]), std::abs(box.Max()[across])});
        }
        // At the wall the sphere touches its face, and the drawn body goes past that by the
        // difference of the two radii, grown to the largest size.
        const float reached = inside + (drawn - collides) * each.largest;
        const Node& look = *stage.FindDescendant("Look");
        int standing = 0;
        float nearest = std::numeric_limits<float>::max();
        for (const MeshVertex& vertex : look.GetComponent<MeshRenderer>()->SharedMesh()->Model().vertices) {
            const Vec3 at = look.WorldPose().TransformPoint(vertex.position);
            if (at.y < 0.1F) continue;
            ++standing;
            // The larger of the two distances fits walls that form a square round the origin: a
            // boulder at (3, 22) is 22 away from the middle, however far along the wall it lies.
            nearest = std::min(nearest, std::max(std::abs(at.x), std::abs(at.z)));
        }
        EXPECT_GT(standing, 0) << each.ground;
        EXPECT_GE(nearest, reached) << each.ground << ": the walls stand " << inside << " from the middle";
        // The other limit: walls set too far in would keep the body clear as well, but would stop
        // it at nothing that can be seen, so the gap must stay under 1.
        EXPECT_LT(nearest, reached + 1) << each.ground << ": the walls stand far in front of what is drawn";
        stage.Destroy();
        arena.RunFrames();
    }
}

TEST(GroundAlignment, RestsTheSphereOnGroundThatItFinds) {
    Arena arena(
        Arena::Files{{"Ball.yaml",
                      "{scale: 2, components: [SphereCollider, AlignToGroundOnAwake: {spawnObstaclesLayerMask: Ground, "
                      "bodyCollider: .}]}"},
                     {"Ghost.yaml", "components: [AlignToGroundOnAwake: {spawnObstaclesLayerMask: Ground}]"}});
    const auto aligned = [&](std::string_view id, Vec3 from) {
        Node& node = arena.Spawn(id);
        node.SetPosition(from);
        node.GetComponent<AlignToGroundOnAwake>()->AlighToGround();
        return node.Position();
    };
    // The ball comes down until it rests on the floor at height 0, with its centre one world
    // radius above it. Scale 2 counts in that radius, which is 1.
    EXPECT_THAT(aligned("Ball", {3, 10, 0}), IsNear({3, 1, 0}));
    // There is no ground below x = 300, so the ball keeps its height. The ghost after it stands
    // over ground but has no collider to measure, so it stays too, with a warning.
    EXPECT_THAT(aligned("Ball", {300, 10, 0}), IsNear({300, 10, 0}));
    EXPECT_THAT(aligned("Ghost", {3, 10, 0}), IsNear({3, 10, 0}));
    EXPECT_EQ(arena.Logged("[warning] No Collider reference;"), 1);
}

TEST(CameraCtrl, EasesToAStateAndRageReturnsToWhatItFound) {
    Arena arena;
    arena.StartPlayer();
    auto& camera = RequiredService<CameraCtrl>();
    const auto& lens = arena.Get<VirtualCamera>("Follower");

    camera.SetSettings({.FOV = 40,
                        .followOffset = {0, 10, -10},
                        .lookAtOffset = {0, 5, 0},
                        .transitionCurve = Curve::Linear(0, 0, 1, 1),
                        .transitionCurveDuration = 1},
                       true);
    arena.RunSeconds(0.5F);
    // Halfway along a linear curve of 1 s the lens is halfway between its first 60 and the new 40.
    EXPECT_NEAR(lens.FieldOfView(), 50, 1);
    arena.RunSeconds(0.6F);
    EXPECT_THAT(lens.LookAtOffset(), IsNear({})) << "unused without a look-at target";
    EXPECT_THAT(arena.Find("Camera").Position(), IsNear({0, 10, -10}, 0.05F));

    // The adjustments are added to the state in force: 40 + 10 = 50 for the lens, and a height of
    // 10 + 2 = 12 for the offset.
    camera.ApplyRageModeCameraAdjustments(10, {0, 2, 0});
    arena.RunSeconds(1.1F);
    EXPECT_FLOAT_EQ(lens.FieldOfView(), 50);
    EXPECT_THAT(lens.FollowOffset(), IsNear({0, 12, -10}));

    // A state set during rage does not outlast it. Removing the adjustments eases back to the 40
    // and the offset that rage found, and not to 70.
    camera.SetSettings({.FOV = 70}, false);
    camera.RemoveRageModeCameraAdjustments();
    arena.RunSeconds(1.1F);
    EXPECT_FLOAT_EQ(lens.FieldOfView(), 40);
    EXPECT_THAT(lens.FollowOffset(), IsNear({0, 10, -10}));
}

TEST(CameraCtrl, TheViewBoundsReachAsFarAsTheGroundThatIsSeen) {
    Arena arena(Arena::Files{{"BlindRig.yaml", "components: [CameraCtrl: {doManualUpdate: true}]"}});
    arena.StartPlayer();
    const QuadShapeBounds seen = RequiredService<CameraCtrl>().GetViewBounds(0);
    EXPECT_TRUE(seen.IsInsideShape(Vec3(0, 0, 0)));
    EXPECT_FALSE(seen.IsInsideShape(Vec3(30, 0, 0)));
    // From 28 up and 20 back, the view's top edge falls at 25 degrees.
    EXPECT_NEAR(seen.lUp.y, 28 / std::tan(25 * kDegreesToRadians) - 20, 0.1F);

    // The far edge depends on ground being there: with the floor off it drops from about 40 to
    // less than 15.
    arena.Find("Floor").SetActive(false);
    EXPECT_LT(RequiredService<CameraCtrl>().GetViewBounds(0).lUp.y, 15);

    const QuadShapeBounds blind = arena.Spawn("BlindRig").GetComponent<CameraCtrl>()->GetViewBounds(0);
    EXPECT_FALSE(blind.IsInsideShape(Vec3(0, 0, 0))) << "a rig without a camera sees nothing";
    EXPECT_EQ(arena.Logged("has no camera brain with a camera"), 1);
    // Told once, and not again at every step.
    arena.RunSeconds(1);
    EXPECT_EQ(arena.Logged("has no camera brain to update"), 1);
    EXPECT_EQ(arena.Logged("[exception]"), 0);
}

TEST(BoneCulling, BonesMoveOnlyNearAndInView) {
    Arena arena(Arena::Files{
        // Two sets of bones on one object: both are watched.
        {"Jelly.yaml",
         "components: [SpringBones, SpringBones, MeshRenderer: {mesh: {box: 1}}, BonesStimulatorController]"},
        {"Tuft.yaml", "components: [SpringBones, BonesVisibilityController]"}});
    Node& jelly = arena.Spawn("Jelly");
    Node& tuft = arena.Spawn("Tuft");
    std::vector<SpringBones*> jellyBones;
    jelly.CollectComponents<SpringBones>(jellyBones);
    ASSERT_EQ(jellyBones.size(), 2U);
    const Node& eye = arena.Find("Camera");
    // Just inside the limit of 50, just beyond it, near, and behind the camera. The last is as
    // near as the third, so only the view can tell them apart.
    for (const float distance : {49.0F, 51.0F, 10.0F, -10.0F}) {
        jelly.SetPosition(eye.Position() + eye.Forward() * distance);
        tuft.SetPosition(jelly.Position());
        arena.RunSeconds(0.2F);
        for (const SpringBones* bones : jellyBones) {
            // The jelly's controller switches its bones off both beyond 50 and out of view.
            EXPECT_EQ(bones->IsEnabled(), distance > 0 && distance < 50) << distance;
        }
        // The tuft's controller looks at the view alone and works through the strength, so at 51
        // its bones still move at strength 1 while the jelly's are off.
        EXPECT_EQ(tuft.GetComponent<SpringBones>()->Strength(), distance > 0 ? 1 : 0) << distance;
    }
    // One of the two watched sets goes while its controller runs on. No expectation follows: the
    // run itself must get through.
    jelly.GetComponent<SpringBones>()->Destroy();
    arena.RunSeconds(0.3F);
}

TEST(BoneCulling, ThePlayersJellyStopsWhenTheCameraIsFarAway) {
    Arena arena;
    const PlayerCtrl& player = arena.StartPlayer();
    const SpringBones& bones = *Handle(player.GetNode().GetComponentInChildren<SpringBones>());
    ASSERT_TRUE(bones.GetComponent<Renderer>()) << "without bounds to test, nothing is culled";
    EXPECT_TRUE(bones.IsEnabled());

    VirtualCamera& follower = arena.Get<VirtualCamera>("Follower");
    // This puts the camera about 73 from the player, the root of 60 * 60 + 42 * 42; the offset set
    // further down brings it to about 17. Each time 2 s pass before the check, so that the camera
    // can get there.
    follower.SetFollowOffset({0, 60, -42});
    arena.RunSeconds(2);
    EXPECT_FALSE(bones.IsEnabled());
    follower.SetFollowOffset({0, 14, -9.8F});
    arena.RunSeconds(2);
    EXPECT_TRUE(bones.IsEnabled());
}

}  // namespace

}  // namespace Tarvenhold::Pivot
