/*
 * Looks at what the interface would draw without drawing it: widgets are collected into a
 * WidgetList and turned into a DrawList, whose vertices, order and batches are compared with
 * values worked out by hand. Screen and world canvases are covered, along with fill, alpha,
 * culling and sorting. The last tests turn to what images come from, the packing of the shared
 * atlas and the loading of sliced sprites.
 */
#include <fstream>

#include "engine/scene/probe.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_app.h"
#include "engine/ui/widget_list.h"
#include "support/allocations.h"

namespace engine::ui {
namespace {

DrawList DrawScreen() {
    WidgetList widgets;
    widgets.CollectScreen();
    DrawList list;
    widgets.Draw(list);
    return list;
}

Area Covered(const DrawList& list) {
    // Starts inside out, so that the first vertex sets both corners.
    Area bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
    }
    return bounds;
}

TEST(Drawing, AnImageShowsItsFilledPart) {
    // A quarter of a square of 100 units at the bottom left: a strip of 25 for the straight fills.
    // The round ones begin at the top, so clockwise gives the upper right quarter and
    // anticlockwise the upper left.
    const std::pair<const char*, std::array<float, 4>> cases[] = {
        {"Left", {0, 0, 25, 100}},
        {"Top", {0, 75, 100, 100}},
        {"Clockwise", {50, 50, 100, 100}},
        {"Anticlockwise", {0, 50, 50, 100}},
    };
    for (const auto& [from, edges] : cases) {
        UiApp app(fmt::format(
            " [{{name: Bar, components: [Rect: {{anchor: BottomLeft, size: 100}}, Image: {{fillFrom: {}}}]}}]", from));
        app.Get<Image>("Bar").SetFillAmount(0.25f);
        EXPECT_THAT(Covered(DrawScreen()), Spans(edges[0], edges[1], edges[2], edges[3])) << from;
        // A fill that is not a number must draw nothing at all rather than vertices without a
        // position.
        app.Get<Image>("Bar").SetFillAmount(std::nanf(""));
        EXPECT_TRUE(DrawScreen().Indices().empty());
    }
}

TEST(Drawing, GroupsMultiplyAndADisabledCanvasDrawsNothing) {
    UiApp app(R"(
  - name: Window
    components: [Canvas, CanvasGroup: {alpha: 0.5}]
    children: [{name: Inner, components: [CanvasGroup: {alpha: 0.5}, Canvas: {ownSorting: true}, Image]}])");
    // 0.5 * 0.5 * 255 is 63.75, rounded to 64. The inner canvas sorts by itself but still takes
    // the alpha of the group around its parent.
    EXPECT_EQ(DrawScreen().Vertices()[0].color.a, 64);
    app.Get<Canvas>("Window").SetEnabled(false);
    EXPECT_TRUE(DrawScreen().Indices().empty());
    // Disabling a canvas hides what is on it but leaves the nodes active.
    EXPECT_TRUE(app.Find("Inner").IsActiveInHierarchy());
}

TEST(Canvas, WhatIsOnADisabledOneKeepsItsCallbacksRoutinesAndTweens) {
    UiApp app(" [{name: Inner, components: [Image]}]");
    Probe& probe = *app.Find("Inner").AddComponent<Probe>();
    probe.ticks = true;
    const auto wait = []() -> Routine {
        co_await Seconds(0.2F);
        Log::Info("Waited");
    };
    probe.StartRoutine(wait());
    Tweens::FadeTo(app.Get<Image>("Inner"), 0.25F, 0.2F);

    app.Get<Canvas>("Screen").SetEnabled(false);
    // Half a second or so, longer than the wait and the fade of 0.2 s each, so both must have
    // ended although nothing was visible.
    app.RunFrames(30);
    EXPECT_EQ(app.Logged("Inner.Update"), 30);
    EXPECT_EQ(app.Logged("Waited"), 1);
    EXPECT_EQ(app.Get<Image>("Inner").Alpha(), 0.25F);
}

TEST(Drawing, WorldBarsAreCulledSortedAndBatchedWithoutAllocating) {
    test::TestApp app({.files = {{"World.yaml", "components: [Canvas: {space: World}]"}, {"Bar.yaml", R"(
children: [{name: Fill, components: [Rect: {position: [0, 10], size: [20, 4]}, Image, Text: {text: "7", outline: 1}]}])"}}});
    Node& canvas = app.Spawn("World");
    for (int i = 0; i < 300; ++i) {
        // Each third bar is put at x = 50, far outside the view, so 200 of the 300 remain. The
        // depth grows with i, which makes the last bar the farthest.
        Instantiate(*Content::Find<Node>("Bar"), Vec3(i % 3 == 0 ? 50 : 0, 0, i / 300.0f), Quat(1, 0, 0, 0), &canvas);
    }
    WidgetList widgets;
    DrawList list;
    const auto draw = [&] {
        app.RunFrames();
        list.Clear();
        // With the identity as view only what lies between -1 and 1 is seen.
        widgets.CollectWorld(Mat4(1));
        widgets.Draw(list);
    };
    // The first pass may allocate while the lists grow; from the second on they are reused.
    draw();
    EXPECT_EQ(test::AllocationsIn(draw), 0);
    EXPECT_EQ(widgets.Shown().size(), 200);
    EXPECT_EQ(list.Batches().size(), 1);
    // The farthest bar, i = 299, is drawn first. Its fill has its lower left corner at (-10, 8)
    // units, which is (-0.1, 0.08) in the world at a hundredth per unit.
    EXPECT_THAT(list.Vertices()[0].position, test::IsNear({-0.1f, 0.08f, 299 / 300.0f}));
}

TEST(Drawing, AWorldThingThatSortsByItselfDrawsOverNearerOnes) {
    test::TestApp app(
        {.files = {{"World.yaml", "components: [Canvas: {space: World}]"},
                   {"Bar.yaml", "components: [Rect: {size: [20, 4]}, Image]"},
                   {"Own.yaml", "{base: /Bar, components: [Canvas: {space: World, ownSorting: true, order: 1}]}"}}});
    Node& canvas = app.Spawn("World");
    const auto put = [&](const char* what, float depth) {
        return Instantiate(*Content::Find<Node>(what), Vec3(0, 0, depth), Quat(1, 0, 0, 0), &canvas);
    };
    // The farthest of the three, so by depth it would be drawn first. Its own order of 1 puts it
    // last, while the two plain bars still go from far to near.
    const Node* own = put("Own", 0.9F);
    const Node* far = put("Bar", 0.8F);
    const Node* near = put("Bar", 0.2F);
    app.RunFrames();
    WidgetList widgets;
    widgets.CollectWorld(Mat4(1));
    std::vector<const Node*> order;
    for (const ShownWidget& shown : widgets.Shown()) order.push_back(shown.node);
    EXPECT_THAT(order, testing::ElementsAre(far, near, own));
}

TEST(Atlas, PatchesNeverOverlapAndSpillOntoNewPages) {
    Atlas atlas;
    for (int i = 0; i < 60; ++i) {
        // Widths run from 40 to 639 and heights from 30 to 629 in a scattered order, so the
        // patches do not fit neatly beside each other.
        const int width = 40 + i * 97 % 600, height = 30 + i * 61 % 600;
        atlas.Add({width, height, std::vector<glm::u8vec4>(width * height)});
    }
    EXPECT_GT(atlas.PageCount(), 1);
    const auto areaOf = [](const Atlas::Patch& patch) {
        return Area{Vec2(patch.x, patch.y), Vec2(patch.x + patch.bitmap.width, patch.y + patch.bitmap.height)};
    };
    for (const Atlas::Patch& a : atlas.Patches()) {
        EXPECT_TRUE((Area{{}, Vec2(Atlas::kPageSize)}.Contains(areaOf(a).max)));
        for (const Atlas::Patch& b : atlas.Patches()) {
            // Two patches may share coordinates only if they lie on different pages.
            EXPECT_TRUE(&a == &b || a.page != b.page || areaOf(a).Overlap(areaOf(b)).IsEmpty());
        }
    }
}

TEST(Sprite, IsMeasuredAtStartUpAndAFaultyOneIsReported) {
    const test::TemporaryFolder folder;
    const auto write = [&](const char* slice) {
        std::ofstream(folder.Path() / "frame.svg") << fmt::format(
            R"(<svg width="20" height="10" data-slice="{}"><rect width="20" height="10" fill="#f00" opacity="0.5"/></svg>)",
            slice);
    };
    write("4 3 2 1");
    {
        // The app lives in a block of its own so that it is gone before the second one starts on
        // the changed file.
        test::TestApp app({.contentFolder = folder.Path()});
        const Sprite& sprite = *Content::Find<Sprite>("frame");
        EXPECT_EQ(sprite.Size(), Vec2(20, 10));
        EXPECT_EQ(sprite.Borders(), Vec4(4, 3, 2, 1));
        // Puts the sprite into the shared atlas, which makes its patch the last one there.
        sprite.AtlasTile();
        const glm::u8vec4 pixel = Atlas::Shared().Patches().back().bitmap.pixels[0];
        // Full red at half opacity is stored as about 127, not 255.
        EXPECT_NEAR(pixel.r, 127, 1) << "premultiplied";
    }
    // The two borders of 12 add up to 24, more than the picture measures either way, so start-up
    // itself has to fail.
    write("12 0 12 0");
    EXPECT_THROW(test::TestApp({.contentFolder = folder.Path()}), ContentError);
}

}  // namespace
}  // namespace engine::ui
