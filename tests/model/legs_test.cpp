/*
 * Builds the shared creature body on a physics body and checks where its feet stand, hide and
 * leave prints. Build starts a fresh app from a generated scene and lets it run for a second, so
 * every test begins with feet that have settled. Settings and scenery are pieces of YAML, so each
 * test states only what differs from the defaults.
 */
#include "engine/physics/rigid_body.h"
#include "model/legs/venom_tumor.h"
#include "model/legs/venome_model_ctrl.h"
#include "model/legs/venome_tentacle.h"
#include "model/model_app.h"
#include "support/allocations.h"

namespace Tarvenhold {
namespace {

using namespace engine;

struct LegsTest : testing::Test {
    /// The shared body on a physics body, with these changes to its settings, among these solid things.
    void Build(std::string_view settings, std::string_view scenery = "", float scale = 1) {
        // fmt reads a doubled brace as one brace in the text, so `{{{}}}` becomes the settings
        // within a pair of braces.
        const std::string scene = fmt::format(R"(
children:
  - name: Player
    components: [RigidBody: {{useGravity: false}}]
    children:
      - base: /shared/creature/Body
        scale: {}
        components: [VenomeModelCtrl: {{tentacleSettings: {{{}}}}}]
  - {{name: Scenery, layer: Ground, components: [{}]}})",
                                              scale, settings, scenery);
        // emplace destroys the former app before it makes the next, so a test may build several
        // scenes in turn.
        app.emplace(ModelApp::Setup{.files = {{"Yard.yaml", scene}}});
        app->AddJoystick();
        app->Spawn("Yard");
        app->RunSeconds(1);
    }
    Node& Player() { return app->Find("Player"); }
    const std::vector<Handle<VenomeTentacle>>& Legs() { return app->Get<VenomeModelCtrl>("Body").Tentacles(); }
    int Planted() {
        return std::ranges::count_if(Legs(), [](const auto& leg) { return leg->IsPlanted(); });
    }
    // Moves the stick and the body together, because the velocity is set directly and does not
    // come from the stick.
    void Walk(float speed) {
        app->Steer({speed, 0});
        Player().GetComponent<RigidBody>()->SetVelocity(kRight * speed);
    }

    std::optional<ModelApp> app;
};

TEST_F(LegsTest, TheFeetKeepUpWithTheBodyAndLeaveFootprintsOfItsSize) {
    Build("", "", 2);
    EXPECT_EQ(Planted(), 6);
    Walk(8);
    for (int frame = 0; frame < 300; ++frame) {
        app->RunFrames();
        // Checked on every frame, since a foot that lags behind for a moment would have caught up
        // by the end.
        for (const auto& leg : Legs()) ASSERT_LT(Distance(leg->FootPosition(), Player().Position()), 3.6F);
    }
    EXPECT_GT(app->Find("Jelly").Up().x, 0.3F) << "it leans into the move";

    Walk(0);
    app->RunSeconds(1.5F);
    EXPECT_EQ(Planted(), 6);
    EXPECT_EQ(test::AllocationsIn([&] { app->RunFrames(30); }), 0);
    const std::vector<VenomTumor*> prints = Scenes::FindAll<VenomTumor>();
    EXPECT_EQ(prints.size(), 6);
    // The prints take the scale of 2 that the body was built with.
    for (const VenomTumor* print : prints) EXPECT_THAT(print->GetNode().LocalScale(), test::IsNear(Vec3(2)));

    // The prints and the feet must not outlive the player whose body made them.
    Player().Destroy();
    app->RunSeconds(1);
    EXPECT_TRUE(Scenes::FindAll<VenomTumor>().empty());
    EXPECT_FALSE(Scenes::FindNode("Foot"));
}

TEST_F(LegsTest, AFootWithNowhereToGoIsTuckedAway) {
    // Two ways to find no place: no attempts at all, or a floor that has to be hit by a ray in a
    // scene without any collider.
    for (const char* settings :
         {"maxGenerateAttempts: 0", "useDynamicFloorHeight: true, dfDisallowSetIKWithoutRaycastHit: true"}) {
        Build(settings);
        EXPECT_EQ(Planted(), 0);
        EXPECT_LT(Distance(Legs()[0]->FootPosition(), app->Find("Tucked").Position()), 0.15F);
    }
}

TEST_F(LegsTest, FeetKeepTheirDistance) {
    Build("useLerpIKPos: false, avoidTentacleRadiusIdle: 1");
    // Feet that keep a distance of 1 find room for only three of the six.
    EXPECT_EQ(Planted(), 3);
}

TEST_F(LegsTest, TheBodyRidesAboveARaisedFloor) {
    Build("useDynamicFloorHeight: true", "BoxCollider: {size: [20, 2, 20]}");
    // A box 2 high around the origin has its top at 1, where the feet stand, and the body rides
    // 0.4 above that.
    EXPECT_NEAR(Legs()[0]->FootPosition().y, 1, 0.01F);
    EXPECT_NEAR(Player().Position().y, 1.4F, 0.05F);
}

TEST_F(LegsTest, AFootStepsOntoAWallInItsWay) {
    Build("useStepOnWall: true, wallRaycastMask: Ground, minMaxStepOnWallY: [0.5, 0.5], minMaxDistance: 0.5",
          "BoxCollider: {center: [1, 0, 0], size: [1, 4, 20]}");
    // The wall is 1 wide around x = 1, so its near face is at 0.5, and the step height is fixed at
    // 0.5. The foot on this side lands there, while another stays on the ground.
    EXPECT_THAT(Legs()[1]->FootPosition(), test::IsNear({0.5F, 0.5F, 0}, 0.02F));
    EXPECT_NEAR(Legs()[4]->FootPosition().y, 0, 0.01F);
}

}  // namespace
}  // namespace Tarvenhold
