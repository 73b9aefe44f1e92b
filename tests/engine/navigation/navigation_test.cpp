/*
 * Walks an agent about a small yard and queries its navigation mesh. The scene has a floor, a
 * ramp, a tower and two wall halves with a gate in the gap between them, and the fixture loads it
 * anew for each test. Most checks go through Walk, which warps the agent to a start, moves it by
 * an offset in one call and returns where it ended. Gate and post are NavigationObstacles, which
 * block while they stand in the way; tower and walls block by their layer.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_agent.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::IsNear;

/// A yard with a thin wall across it at z = 5, a gate in the wall's gap from x = -2 to 2, and a post before the wall.
constexpr const char* kYard = R"(
scene: Yard
objects:
  - {name: Walker, position: [0, 2, 0], components: [NavigationAgent, SphereCollider]}
  - {name: Surface, components: [NavigationSurface: {obstacles: Obstacle}]}
  - {name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [40, 1, 40]}]}
  - {name: Ramp, position: [-12, 0, -10], rotation: [-15, 0, 0], components: [BoxCollider: {size: [6, 0.2, 12]}]}
  - {name: Tower, layer: Obstacle, position: [12, 4, -12], components: [BoxCollider: {size: 8}]}
  - {name: Left, layer: Obstacle, position: [-11, 1, 5], components: [BoxCollider: {size: [18, 2, 0.05]}]}
  - {name: Right, layer: Obstacle, position: [11, 1, 5], components: [BoxCollider: {size: [18, 2, 0.05]}]}
  - name: Gate
    position: [0, 1, 5]
    components: [NavigationObstacle: {size: [4, 2, 0.2]}, BoxCollider: {size: [4, 2, 0.2]}]
  - {name: Post, position: [-5, 1, 0], components: [NavigationObstacle: {size: [2, 2, 2], round: true}]}
)";

class NavigationTest : public testing::Test {
protected:
    NavigationTest() { app.LoadScene("Yard"); }

    NavigationAgent& Agent() { return app.Get<NavigationAgent>("Walker"); }
    // Starts with a warp, so the result does not depend on where an earlier walk ended.
    Vec3 Walk(Vec3 from, Vec3 offset) {
        EXPECT_TRUE(Agent().Warp(from));
        Agent().Move(offset);
        return Agent().GetNode().Position();
    }

    test::TestApp app{{.files = {{"project.yaml", "layers: [Obstacle]"},
                                 {"Yard.yaml", kYard},
                                 {"Void.yaml", "{scene: Void, objects: []}"}}}};
};

TEST_F(NavigationTest, AnAgentSnapsOntoTheMeshWhenEnabledEvenAsTheScenesFirstObject) {
    Node& walker = app.Find("Walker");
    // The scene puts the walker at height 2 and lists it before the surface, yet it must find the
    // mesh and drop to the floor.
    EXPECT_THAT(walker.Position(), IsNear({0, 0, 0}));
    EXPECT_TRUE(Agent().IsOnMesh());

    Agent().SetEnabled(false);
    EXPECT_FALSE(Agent().IsOnMesh());
    walker.SetPosition({3, 1, -4});
    Agent().SetEnabled(true);
    EXPECT_THAT(walker.Position(), IsNear({3, 0, -4}));

    // A failed warp leaves the agent where it was, while writing the node's position moves it
    // regardless and takes it off the mesh.
    EXPECT_FALSE(Agent().Warp({100, 0, 0}));
    EXPECT_THAT(walker.Position(), IsNear({3, 0, -4}));
    walker.SetPosition({100, 0, 0});
    EXPECT_FALSE(Agent().IsOnMesh());
}

TEST_F(NavigationTest, AnAgentSlidesAlongWallsAndRoundPostsClimbsRampsAndStopsAtTheEdge) {
    EXPECT_THAT(Walk({0, 0, 0}, {-3, 0, -2}), IsNear({-3, 0, -2}));
    // The post has radius 1 around x = -5, so the agent meets it 0.2 off its middle and has to
    // slide round.
    EXPECT_GT(Walk({-5.2F, 0, -4}, {0, 0, 12}).z, 4) << "held by the post";
    // The full offset would end at z = 9. The wall at 5 holds z near 4.2, but all 6 of the x
    // movement is kept.
    EXPECT_THAT(Walk({6, 0, 3}, {6, 0, 6}), IsNear({12, 0, 4.2F}, 0.3F));
    // The floor ends at z = -20; the mesh stops about 0.7 short of it.
    EXPECT_THAT(Walk({0, 0, 0}, {0, 0, -50}), IsNear({0, 0, -19.3F}, 0.3F));
    // The ramp rises 15 degrees about z = -10. At z = -6 that is 4 * tan 15 = 1.07, plus 0.1 for
    // half its thickness, which gives 1.17.
    EXPECT_THAT(Walk({-12, 0, -14}, {0, 0, 8}), IsNear({-12, 1.17F, -6}, 0.15F));
}

TEST_F(NavigationTest, AGateBlocksUntilItHasSunkOrIsHidden) {
    Node& gate = app.Find("Gate");
    // Slanted pushes slide along the gate, and must not slip through where it meets the wall.
    for (const float drift : {0, 3, -3, 10}) EXPECT_LT(Walk({0, 0, 3}, {drift, 0, 10}).z, 4.5F);

    // The gate is 2 high, so at y = -1 its top is level with the floor and the way is free: 3 + 10
    // = 13.
    gate.SetPosition({0, -1, 5});
    EXPECT_THAT(Walk({0, 0, 3}, {0, 0, 10}), IsNear({0, 0, 13}, 0.01F));
    gate.SetPosition({0, 1, 5});
    gate.SetActive(false);
    EXPECT_THAT(Walk({0, 0, 3}, {0, 0, 10}), IsNear({0, 0, 13}, 0.01F));
}

TEST_F(NavigationTest, TheWayToAGoalBehindAWallTurnsAtTheGapsEdgeAndAnAgentGetsRoundIt) {
    app.Find("Gate").SetActive(false);
    // Start and goal lie on either side of the left wall, which ends at x = -2, so the first turn
    // is at that end of the gap.
    const Vec3 turn = Navigation::FirstTurn({-8, 0, 9}, {-8, 0, 1}, 1).value();
    EXPECT_GT(turn.x, -2.1F);
    EXPECT_LT(turn.x, -1);
    EXPECT_NEAR(turn.z, 5, 1);
    // With nothing in between, the first turn is the goal itself.
    EXPECT_THAT(Navigation::FirstTurn({0, 0, 0}, {-3, 0, -2}, 1).value(), IsNear({-3, 0, -2}));
    EXPECT_FALSE(Navigation::FirstTurn({0, 0, 0}, {22, 0, 22}, 1));
    EXPECT_FALSE(Navigation::FirstTurn({22, 0, 22}, {0, 0, 0}, 1));

    // Pressed square on where the mesh's outline notches the wall's end, over the end itself, and overhanging it.
    for (const float x : {-1.7F, -1.9F, -2.0F, -2.3F, 1.7F}) EXPECT_LT(Walk({x, 0, 8}, {0, 0, -6}).z, 4) << x;
    EXPECT_GT(Walk({-2.7F, 0, 8}, {0, 0, -6}).z, 5) << "clear of the end, it is held as by any wall";
}

TEST_F(NavigationTest, TheNearestPointLiesOutsideObstaclesAndWithinReach) {
    EXPECT_THAT(Navigation::NearestPoint({1, 2, 1}, 3).value(), IsNear({1, 0, 1}));
    // The tower's near face is at x = 8, so a point inside it at 9 is moved out to about 7.5.
    EXPECT_THAT(Navigation::NearestPoint({9, 0, -12}, 3).value(), IsNear({7.5F, 0, -12}, 0.3F));
    // The tower's middle is 4 from each side face, beyond the reach of 3.
    EXPECT_FALSE(Navigation::NearestPoint({12, 0, -12}, 3));
    // The floor's corner is 2.8 away, but the mesh ends short of it, out of reach.
    EXPECT_FALSE(Navigation::NearestPoint({22, 0, 22}, 3));

    // A scene without a surface has no mesh, and loading the yard again must bring its mesh back.
    app.LoadScene("Void");
    EXPECT_FALSE(Navigation::NearestPoint({}, 3));
    app.LoadScene("Yard");
    EXPECT_TRUE(Agent().IsOnMesh());
}

}  // namespace
}  // namespace engine
