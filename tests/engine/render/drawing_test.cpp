/*
 * Spawns small props under a camera that looks straight down, draws them and checks pixels, draw
 * calls and triangle counts. Most tests go through ColorAt, which draws a new frame and reads the
 * colour at a world position. Two tests also collect a DrawQueue directly, to see the drawn
 * position and to include collecting in the allocation check. The last test loads a sample scene
 * from disk instead of the props below.
 */
#include "engine/core/statics.h"
#include "engine/input/screen.h"
#include "engine/platform/screenshot.h"
#include "engine/render/camera.h"
#include "engine/render/draw/draw_queue.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"
#include "engine/render/silhouette.h"
#include "support/allocations.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::IsNear;

const Vec3 kRed{1, 0, 0};
const Vec3 kBackground{0, 0, 1};

// The camera shows 10 m to either side of the origin, so the 100 by 100 screen has 5 pixels to a
// metre, with x to the right and z up. Colours are pure and mostly glow, so that expected pixels
// can be given exactly.
constexpr const char* kProps = R"(
entries:
  Camera:
    position: [0, 20, 0]
    rotation: [90, 0, 0]
    components: [Camera: {orthographic: true, orthographicSize: 10, background: "#00f"}]
  Crate: {components: [MeshRenderer: {mesh: {box: 2, on: 0, color: "#f00", shadow: square}, material: {glow: 1}}]}
  Floor: {components: [MeshRenderer: {mesh: {ground: 200, cell: 2, pattern: checks, colors: ["#fff"], glow: 1}}]}
  Shadow: {components: [BlobShadow: {size: 4}]}
  Label: {rotation: [90, 0, 0], components: [WorldText: {text: I, size: 12, color: "#f00"}]}
  Sign: {rotation: [90, 0, 0], components: [SpriteRenderer: {sprite: /white, size: 3, color: "#f00"}]}
  Puff:
    components:
      - ParticleSystem: {loop: true, rate: 60, speed: 0, size: 3, colors: ["#f00"]}
  Arm:
    components:
      - SkinnedMeshRenderer:
          mesh: {bones: [{name: Joint, count: 2, step: [0, 0, 1]}], bone: Joint, color: "#f00", glow: 1,
                 tube: [[0, 0, 0], [0, 0, 1]], radius: 0.5}
    children: [{name: Joint0}, {name: Joint1, position: [0, 0, 8]}]
  # Green, with a cyan hat of its own and a red arm, under a magenta roof and a grey rug.
  Hero:
    components: [Silhouette: {color: "#ff0"}]
    children:
      - {name: Body, components: [MeshRenderer: {mesh: {box: 2, on: 0, color: "#0f0"}, material: {glow: 1}}]}
      - {name: Hat, position: [-0.6, 2.5, 0.6], components: [MeshRenderer: {mesh: {box: 0.6, color: "#0ff"}, material: {glow: 1}}]}
      - {name: Limb, base: /props/Arm}
  Roof:
    components: [MeshRenderer: {mesh: {color: "#f0f", glow: 1, shapes: [{box: [4, 0.2, 6], at: [2.5, 5, -2]}, {box: [1.6, 0.2, 2], at: [0, 3, 5]}]}}]
    children:
      - {name: Rug, position: [-0.6, 2.02, -0.6], components: [MeshRenderer: {mesh: {disc: 0.6, color: "#888", glow: 1}}]}
)";

// Moves one metre per second, but in fixed steps of 0.02 s, which do not line up with frames of
// 1/60 s.
class Walker final : public Component {
    void FixedUpdate() override { GetNode().SetPosition(GetNode().Position() + kRight * Time::Delta()); }
};

class WorldDrawing : public testing::Test {
protected:
    WorldDrawing() {
        Screen::Resize(100, 100);
        app.Spawn("props/Camera");
    }

    Screenshot Shoot() {
        app.RunFrames();
        return TakeScreenshot();
    }

    // Draws a frame on every call, so changes made just before it show. Viewport y counts from the
    // bottom and picture rows from the top, hence the flip: (5, 0, 0) lies at (0.75, 0.5) in the
    // viewport, which is column 75 of row 100 - 1 - 50 = 49.
    Vec3 ColorAt(Vec3 point) {
        const ui::Bitmap picture = Shoot().picture;
        const Vec3 at = Camera::Main()->WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
        return Vec3(picture.pixels.at((picture.height - 1 - ToInt(at.y)) * picture.width + ToInt(at.x))) / 255.0F;
    }

    static void Set(Node& node, std::string_view property, float value) {
        node.GetComponent<Renderer>()->OwnMaterial().SetFloat(Material::PropertyId(property), value);
    }

    static std::filesystem::path WithAPicture(const std::filesystem::path& folder) {
        SavePng({2, 2, std::vector(4, glm::u8vec4(255))}, folder / "white.png");
        return folder;
    }

    // Must stay above app: members are built in this order, and app's setup writes the picture
    // into this folder. It also keeps the folder until app is gone.
    test::TemporaryFolder content;
    test::TestApp app{{.files = {{"props.yaml", kProps}}, .contentFolder = WithAPicture(content.Path())}};
};

TEST_F(WorldDrawing, EachKindOfRendererShowsWhereItStands) {
    for (const char* id : {"props/Crate", "props/Label", "props/Sign", "props/Puff", "props/Arm"}) {
        Node& node = app.Spawn(id);
        node.SetPosition({5, 0, -6});
        // Gives the particle system time to emit, at 60 particles a second and 60 frames a second.
        app.RunFrames(2);
        EXPECT_THAT(ColorAt({5, 0, -6}), IsNear(kRed, 0.05F)) << id;
        EXPECT_THAT(ColorAt({-5, 0, -6}), IsNear(kBackground)) << id;
        // The next prop goes to the same place, so this one must not be left to show in its stead.
        node.SetActive(false);
    }
}

TEST_F(WorldDrawing, AnOwnMaterialChangesOnlyItsRenderer) {
    Node& hit = app.Spawn("props/Crate");
    app.Spawn("props/Crate").SetPosition({5, 0, 0});
    Set(hit, "_Flash", 1);
    // A property that the material does not know must be ignored, without disturbing the flash set
    // before.
    Set(hit, "_NoSuchProperty", 1);
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear({1, 1, 1}));
    EXPECT_THAT(ColorAt({5, 0, 0}), IsNear(kRed));

    hit.GetComponent<Renderer>()->DestroyOwnMaterial();
    // Asking for an own material after destroying it must work. Red at half strength over blue
    // leaves 1 * 0.5 + 0 * 0.5 = 0.5 in the red channel.
    Set(hit, "_Alpha", 0.5F);
    EXPECT_NEAR(ColorAt({0, 0, 0}).r, 0.5F, 0.05F);
}

TEST_F(WorldDrawing, BonesStretchAMeshAndFillCutsIt) {
    Node& arm = app.Spawn("props/Arm");
    // The tube is modelled 1 m long between joints 1 m apart. The prop puts Joint1 at 8, which
    // stretches it to about 8 m, so 7 is covered. Half a fill then cuts it near 4, between the two
    // points checked below.
    EXPECT_THAT(ColorAt({0, 0, 7}), IsNear(kRed));
    Set(arm, "_Fill", 0.5F);
    EXPECT_THAT(ColorAt({0, 0, 3}), IsNear(kRed));
    EXPECT_THAT(ColorAt({0, 0, 5}), IsNear(kBackground));
}

TEST_F(WorldDrawing, ShadowsDarkenTheGroundButNotWhatStandsOnIt) {
    app.Spawn("props/Floor");
    app.Spawn("props/Shadow");
    // The floor is white and glows, so without the blob its red would be 1.
    EXPECT_LT(ColorAt({0, 0, 0}).r, 0.8F);
    app.Spawn("props/Crate");
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(kRed));
}

TEST_F(WorldDrawing, ASilhouetteShowsWhereSceneryHidesTheModelAndNowhereElse) {
    // The large roof panel spans x from 0.5 to 4.5 and z from -5 to 1, so it covers just the right
    // part of the body, which spans -1 to 1. The small panel covers the arm between z 4 and 6. The
    // rug is 0.02 above the body's top at height 2: so thin a gap must count as lying on the
    // model, not as hiding it.
    app.Spawn("props/Floor");
    app.Spawn("props/Roof");
    app.Spawn("props/Crate").SetPosition({3, 0, -3});
    Node& hero = app.Spawn("props/Hero");
    const Vec3 yellow(1, 1, 0), green(0, 1, 0), magenta(1, 0, 1);
    const struct {
        Vec3 at, color;
        const char* what;
    } cases[] = {
        {{0.75F, 0, 0}, yellow, "the body under the roof"},
        {{-0.5F, 0, 0}, green, "the body in the open"},
        {{-0.6F, 0, 0.6F}, {0, 1, 1}, "the hat, which hides the body but is the model's own"},
        {{-0.6F, 0, -0.6F}, Vec3(0x88) / 255.0F, "a rug that lies on the body"},
        {{0, 0, 5}, yellow, "a bone-driven arm under the roof"},
        {{0, 0, 7}, kRed, "the arm in the open"},
        {{3, 0, -3}, magenta, "a crate under the roof, which has no silhouette"},
        {{3, 0, 0}, magenta, "the roof over nothing"},
    };
    for (const auto& each : cases) EXPECT_THAT(ColorAt(each.at), IsNear(each.color, 0.05F)) << each.what;

    hero.GetComponent<Silhouette>()->SetEnabled(false);
    EXPECT_THAT(ColorAt({0.75F, 0, 0}), IsNear(magenta, 0.05F));
    hero.GetComponent<Silhouette>()->SetEnabled(true);
    // The silhouette is on again here, so the roof's plain colour shows that the inactive body is
    // left out of it.
    hero.FindDescendant("Body")->SetActive(false);
    EXPECT_THAT(ColorAt({0.75F, 0, 0}), IsNear(magenta, 0.05F)) << "an inactive part";
}

TEST_F(WorldDrawing, CopiesShareCallsAndWhatIsOutOfViewCostsNothing) {
    for (int i = 0; i < 600; ++i) {
        Node& crate = app.Spawn("props/Crate");
        // The first 500 stand at x 0 to 8, within view, and the last 100 far outside it.
        crate.SetPosition({i < 500 ? i % 9 : 100, 0, 0});
        // Different values in own materials must not split the crates into separate calls.
        Set(crate, "_Flash", static_cast<float>(i) / 600);
    }
    const gl::DrawStats crates = Shoot().stats;
    // One call draws the boxes and one their square shadows, with 12 and 2 triangles a crate.
    EXPECT_EQ(crates.calls, 2);
    EXPECT_EQ(crates.triangles, 500 * (12 + 2));

    app.Spawn("props/Floor");
    // The floor has 100 by 100 cells of two triangles, 20000 in all. The view covers 20 m of its
    // 200 m each way, so less than a tenth may be drawn.
    EXPECT_LT(Shoot().stats.triangles - crates.triangles, 20000 / 10);

    // Three calls are for boxes, shadows and floor, which leaves two for 200 arms. The last arm
    // stands alone at -8, so its colour shows that a late copy still gets its own bones.
    for (int i = 0; i < 200; ++i) app.Spawn("props/Arm").SetPosition({i < 199 ? 0 : -8, 0, 0});
    EXPECT_EQ(Shoot().stats.calls, 3 + 2);
    EXPECT_THAT(ColorAt({-8, 0, 7}), IsNear(kRed));
}

TEST_F(WorldDrawing, FixedStepMotionIsDrawnEvenlyFromFrameToFrame) {
    app.Spawn("props/Crate").AddComponent<Walker>();
    DrawQueue queue;
    const auto nextDrawnX = [&] {
        app.RunFrames();
        Static<RenderWorld>().Collect(*Camera::Main(), queue);
        // The last element of the first matrix row is the x at which the crate is drawn, which may
        // differ from its node's position.
        return queue.Meshes(MeshLayer::Shadowed).front()->instance.rows[0].w;
    };
    app.RunFrames(5);
    float before = nextDrawnX();
    for (int frame = 0; frame < 12; ++frame) {
        const float x = nextDrawnX();
        // With 50 steps to 60 frames, drawing the raw position would advance 0.02 in most frames
        // and nothing in some. The drawn position has to advance by 1/60 every time.
        EXPECT_NEAR(x - std::exchange(before, x), 1.0F / 60, 1e-4F);
    }
}

TEST_F(WorldDrawing, ASteadyFrameAllocatesNothing) {
    for (const std::string& id : Content::Ids("props/")) app.Spawn(id);
    // Lives across frames so that its storage can be reused; a new queue in each frame would
    // itself allocate.
    DrawQueue queue;
    const auto runSeconds = [&](int seconds) {
        for (int frame = 0; frame < 60 * seconds; ++frame) {
            app.RunFrames();
            Static<RenderWorld>().Collect(*Camera::Main(), queue);
        }
    };
    // A warm-up, in which buffers and particle counts may grow to their lasting size before
    // allocations are counted.
    runSeconds(3);
    EXPECT_EQ(test::AllocationsIn([&] { runSeconds(1); }), 0U);
}

TEST(ArtSamples, LoadAndDraw) {
    test::TestApp app({.contentFolder = test::ContentFolder() / "../tests/preview/samples"});
    app.LoadScene("Showcase");
    app.RunFrames(10);
    EXPECT_THAT(TakeScreenshot().stats.calls, testing::AllOf(testing::Gt(4), testing::Lt(12)));
    // An empty log also catches content that loads with a complaint but still draws.
    EXPECT_THAT(app.Log(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
