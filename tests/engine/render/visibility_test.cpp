/*
 * Checks what the camera sees and who is told about it, in one scene with a camera, a crate and a
 * bone-driven arm. The camera stands 10 m back with a 90 degree view, so at z 0 it sees 10 m up
 * and down and, on a 9 by 16 screen, 10 * 9 / 16 = 5.625 m to either side. The positions in the
 * tests are chosen just inside or outside these limits.
 */
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::IsNear;

// Writes its notices as a string of + and -, so tests can compare their order as well as their
// number.
class Watcher final : public Component, public VisibilityListener {
public:
    std::string seen;

private:
    void OnBecameVisible() override { seen += '+'; }
    void OnBecameInvisible() override { seen += '-'; }
};

class Visibility : public testing::Test {
protected:
    Visibility() { app.LoadScene("Main"); }

    test::TestApp app{{.types = {test::TypesOf<Watcher>}, .files = {{"Main.yaml", R"(
scene: Main
objects:
  - {name: Camera, position: [0, 0, -10], components: [Camera: {fieldOfView: 90}]}
  - {name: Crate, components: [Watcher, MeshRenderer: {mesh: {box: 2}}]}
  - name: Arm
    position: [50, 0, 0]
    components:
      - SkinnedMeshRenderer:
          mesh: {bones: [{name: Joint, count: 2, step: [0, 0, 1]}], tube: [[0, 0, 0], [0, 0, 1]], bone: Joint}
    children: [{name: Joint0, children: [{name: Joint1, position: [0, 0, 1]}]}]
)"}}}};
};

TEST_F(Visibility, CameraConvertsBetweenWorldAndViewport) {
    Camera& camera = *Camera::Main();
    EXPECT_THAT(camera.WorldToViewportPoint({0, 10, 0}), IsNear({0.5F, 1, 10}));
    EXPECT_THAT(camera.WorldToViewportPoint({-5.625F, -10, 0}), IsNear({0, 0, 10}));
    // This point is level with the camera, at depth 0, where a plain perspective division would
    // divide by zero.
    EXPECT_TRUE(IsFinite(camera.WorldToViewportPoint({1, 1, -10})));

    camera.GetNode().SetRotation(Euler(50, 30, 10));
    const Vec3 point = camera.ViewportToWorldPoint({0.2F, 0.7F, 12});
    EXPECT_THAT(camera.WorldToViewportPoint(point), IsNear({0.2F, 0.7F, 12}, 0.01F));
    // Bounds with only a centre act as a point, tested one percent inside the edge and then one
    // percent outside.
    EXPECT_TRUE(camera.ViewFrustum().Intersects({camera.ViewportToWorldPoint({0.99F, 0.01F, 12})}));
    EXPECT_FALSE(camera.ViewFrustum().Intersects({camera.ViewportToWorldPoint({1.01F, 0.5F, 12})}));
}

TEST_F(Visibility, ATallerScreenSeesAsWideAsNineBySixteen) {
    struct Case {
        glm::ivec2 screen;
        Vec2 corner;  // where the top right corner of the view lies, 10 m ahead
    };
    // On a screen narrower than 9 by 16 the width is kept and the height grows: 5.625 * 1260 / 540
    // = 13.125. On wider ones the height stays 10 and the width grows: 10 * 720 / 960 = 7.5.
    for (const auto& [screen, corner] : {Case{{540, 960}, {5.625F, 10}}, Case{{540, 1260}, {5.625F, 13.125F}},
                                         Case{{720, 960}, {7.5F, 10}}, Case{{1600, 900}, {17.778F, 10}}}) {
        Screen::Resize(screen.x, screen.y);
        EXPECT_THAT(Camera::Main()->WorldToViewportPoint({corner, 0}), IsNear({1, 1, 10}, 0.001F))
            << screen.x << " by " << screen.y;
    }
}

TEST_F(Visibility, NoticesFollowTheFrustumAndActivation) {
    Node& crate = app.Find("Crate");
    std::string& seen = app.Get<Watcher>("Crate").seen;
    // Takes the notices and clears them, so each result holds what came since the last call.
    const auto after = [&](Vec3 position) {
        crate.SetPosition(position);
        app.RunFrames(2);
        return std::exchange(seen, "");
    };
    // The crate spans x 5.5 to 7.5, and its near edge is inside the 5.625 limit. At 8 it begins at
    // 7 and is out.
    EXPECT_EQ(after({6.5F, 0, 0}), "+") << "its corner is still in view";
    EXPECT_EQ(after({8, 0, 0}), "-");
    // Behind the camera it is still unseen, so there is no second notice.
    EXPECT_EQ(after({0, 0, -20}), "");
    EXPECT_EQ(after({0, 0, 0}), "+");

    crate.SetActive(false);
    EXPECT_EQ(seen, "-");
    crate.SetActive(true);
    // The - is left from the deactivation above, which was noticed without a frame and has not
    // been cleared.
    EXPECT_EQ(after({0, 0, 0}), "-+");

    Camera::Main()->SetEnabled(false);
    EXPECT_EQ(after({0, 0, 0}), "-");
}

TEST_F(Visibility, SkinnedBoundsFollowTheBonesUnlessTheyAreFixed) {
    auto& arm = app.Get<SkinnedMeshRenderer>("Arm");
    EXPECT_FALSE(arm.IsVisible());

    // The arm's node stays out at x 50; one joint pulled to the origin is enough to bring the
    // bounds into view.
    app.Find("Joint1").SetPosition({0, 0, 0});
    app.RunFrames();
    EXPECT_TRUE(arm.IsVisible());

    // Bounds stop following the bones from here, so the joint at the origin no longer counts.
    arm.SetUpdateWhenOffscreen(false);
    app.RunFrames();
    EXPECT_FALSE(arm.IsVisible());
}

}  // namespace
}  // namespace engine
