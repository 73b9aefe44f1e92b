#include "engine/ui/keep_clear.h"

#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/ui/canvas_group.h"
#include "ui_app.h"

namespace engine::ui {
namespace {

// A camera looking along z over a screen with a shop button in its bottom right corner, a label of the world, a lock
// of the world canvas and a body that keeps its top half clear, though not its wide glow.
constexpr const char* kScene = R"(
entries:
  Eye: {components: [Camera: {orthographic: true, orthographicSize: 10}]}
  Screen:
    components: [Canvas]
    children: [{name: Shop, components: [Rect: {anchor: BottomRight, position: [-14, 20], size: 100}, Image, KeepClear]}]
  Word: {components: [WorldText: {text: Sell, size: 0.5, color: "#ffffff88"}, FadeWhenCovering: {fadeTime: 0.2}]}
  World:
    components: [Canvas: {space: World}]
    children: [{name: Lock, components: [Rect: {size: 50}, Image, CanvasGroup, FadeWhenCovering]}]
  Body:
    position: [0, 0, 5]
    components: [MeshRenderer: {mesh: {box: 4}}, KeepClear: {worldShare: 0.5}]
    children: [{name: Glow, components: [SpriteRenderer: {size: 12}]}]
)";

class KeepClearTest : public testing::Test {
protected:
    KeepClearTest() {
        for (const char* each : {"Eye", "Screen", "Word", "World", "Body"}) app.Spawn(std::string("Scene/") + each);
        app.RunFrames();
    }

    /// The point of the world, as far from the camera as the body, that is seen at a screen position.
    Vec3 SeenAt(Vec2 pixel) const { return Camera::Main()->ViewportToWorldPoint(Vec3(pixel / Screen::Size(), 5)); }

    Area ShopArea() { return *app.Get<KeepClear>("Shop").ScreenArea(); }

    test::TestApp app{{.files = {{"Scene.yaml", kScene}}}};
};

TEST_F(KeepClearTest, AWorldLabelFadesWhileItLiesOnACornerButtonAndComesBackOffIt) {
    const Area shop = ShopArea();
    ASSERT_GT(shop.Size().x, 0);
    Node& word = app.Find("Word");
    const auto& fade = app.Get<FadeWhenCovering>("Word");
    const float height = fade.ScreenArea()->Size().y;
    // High up, away from the body too.
    const Vec2 open = Screen::Size() * Vec2(0.5f, 0.8f);
    struct Case {
        const char* where;
        Vec2 pixel;
        bool faded;
    };
    const Case cases[] = {
        {"on the button", shop.Center(), true},
        {"half over its top edge", {shop.Center().x, shop.max.y}, true},
        {"clear above it", {shop.Center().x, shop.max.y + height}, false},
        {"high up", open, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.where);
        // From the other end, to see it change.
        word.SetPosition(SeenAt(each.faded ? open : shop.Center()));
        app.RunSeconds(0.3f);
        word.SetPosition(SeenAt(each.pixel));
        app.RunSeconds(0.1f);
        EXPECT_GT(fade.Alpha(), 0.f);
        EXPECT_LT(fade.Alpha(), 1.f) << "it fades, not blinks";
        app.RunSeconds(0.3f);
        EXPECT_EQ(fade.Alpha(), each.faded ? 0.f : 1.f);
        // The label's own alpha is what fading scales.
        EXPECT_FLOAT_EQ(app.Get<WorldText>("Word").GetColor().a, (each.faded ? 0.f : 1.f) * (8 / 15.f));
    }

    // A hidden button keeps nothing clear.
    word.SetPosition(SeenAt(shop.Center()));
    app.Find("Shop").SetActive(false);
    app.RunSeconds(0.3f);
    EXPECT_EQ(fade.Alpha(), 1.f);
}

TEST_F(KeepClearTest, AWorldCanvasLockFadesOnlyOverTheShareOfTheBodyThatIsKeptClear) {
    const Area body = *app.Get<KeepClear>("Body").ScreenArea();
    const float half = app.Get<FadeWhenCovering>("Lock").ScreenArea()->Size().y / 2;
    Node& lock = app.Find("Lock");
    struct Case {
        const char* where;
        Vec2 pixel;
        float alpha;
    };
    const Case cases[] = {
        {"on the face", body.Center(), 0},
        {"on the lower half, out of the share", {body.Center().x, body.min.y - body.Size().y / 2}, 1},
        {"beside it, touching its edge", {body.max.x + half * 0.5f, body.Center().y}, 0},
        {"beside it, clear, on its glow", {body.max.x + half * 2, body.Center().y}, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.where);
        lock.SetPosition(SeenAt(each.pixel));
        app.RunSeconds(0.5f);
        EXPECT_EQ(app.Get<CanvasGroup>("Lock").Alpha(), each.alpha);
    }
}

}  // namespace
}  // namespace engine::ui
