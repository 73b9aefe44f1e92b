/*
 * Builds small screen canvases from YAML and compares where their boxes land, in screen pixels
 * counted from the bottom left, with areas worked out by hand. The numbers rest on a canvas of 540
 * by 960 units, so a box 100 wide in the middle spans 220 to 320. Some areas are read right after
 * a change with no frame in between, so the query itself has to see the new layout.
 */
#include "engine/ui/layout.h"

#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_app.h"

namespace engine::ui {
namespace {

TEST(Rect, HoldsOnToItsAnchor) {
    // Margins go left, top, right: the TopWide box ends at 540 - 30 = 510 and its top is 960 - 5 =
    // 955. The pivot in the BottomRight case does not move the box.
    const std::pair<const char*, std::array<float, 4>> cases[] = {
        {"size: [100, 40]", {220, 460, 320, 500}},
        {"anchor: TopLeft, position: [10, -20], size: [100, 40]", {10, 900, 110, 940}},
        {"anchor: BottomRight, margin: 8, size: 40, pivot: [0, 1]", {492, 8, 532, 48}},
        {"anchor: TopWide, size: [0, 60], margin: [10, 5, 30, 0]", {10, 895, 510, 955}},
        {"at: [0.5, 0.75], size: 20", {260, 710, 280, 730}},
    };
    for (const auto& [fields, edges] : cases) {
        UiApp app(fmt::format(" [{{name: Box, components: [Rect: {{{}}}]}}]", fields));
        EXPECT_THAT(app.AreaOf("Box"), Spans(edges[0], edges[1], edges[2], edges[3])) << fields;
    }
}

// The smaller ratio is the scale. For 1080 by 2520 that is min(2, 2.625) = 2, so 100 units cover
// 200 pixels; for 1600 by 480 it is 0.5.
TEST(Canvas, ScalesSoThatTheReferenceScreenAlwaysFits) {
    UiApp app(" [{name: Corner, components: [Rect: {anchor: TopRight, size: 100}]}]");
    Screen::Resize(1080, 2520);
    EXPECT_THAT(app.AreaOf("Corner"), Spans(880, 2320, 1080, 2520));
    Screen::Resize(1600, 480);
    EXPECT_THAT(app.AreaOf("Corner"), Spans(1550, 430, 1600, 480));
}

TEST(Rect, FollowsWhatCodeDoesToItsNode) {
    UiApp app(R"(
  - name: Row
    components: [Rect: {anchor: Bottom, size: [300, 100]}]
    children: [{name: Buy, components: [Rect: {anchor: Right, size: 50}]}]
  - {name: Holder, components: [Rect: {anchor: TopLeft, size: 100}]}
  - {name: Finger, components: [Rect: {anchor: Top, size: 10}]})");
    Node& buy = app.Find("Buy");
    const auto areaAfter = [&](const char* parent, Keep keep) {
        buy.SetParent(&app.Find(parent), keep);
        app.RunFrames(2);
        return app.AreaOf("Buy");
    };

    app.Find("Finger").SetPosition(buy.Position());
    EXPECT_THAT(areaAfter("Holder", Keep::World), Spans(370, 25, 420, 75));
    EXPECT_THAT(app.AreaOf("Finger"), Spans(390, 45, 400, 55));
    EXPECT_THAT(areaAfter("Row", Keep::World), Spans(370, 25, 420, 75));
    // Keep::Local carries over the offset from the anchor, not the place on screen. Holder spans 0
    // to 100 across, so Buy sits against its right edge, from 50 to 100.
    EXPECT_THAT(areaAfter("Holder", Keep::Local), Spans(50, 885, 100, 935));
    EXPECT_THAT(areaAfter("Row", Keep::Local), Spans(370, 25, 420, 75));
}

TEST(Layout, LinesUpActiveChildrenAndSharesSpareRoom) {
    UiApp app(R"(
  - name: Row
    components: [Rect: {anchor: BottomLeft, size: [300, 60]}, HorizontalLayout: {spacing: 10, padding: 5}]
    children:
      - {name: Backdrop}
      - {name: First, components: [Rect: {size: 40}]}
      - {name: Off, active: false, components: [Rect: {size: 40}]}
      - {name: Rest, components: [Rect: {anchor: Fill}]}
      - {name: Last, components: [Rect: {size: 20}]})");
    EXPECT_THAT(app.AreaOf("Backdrop"), Spans(0, 0, 300, 60));
    EXPECT_THAT(app.AreaOf("First"), Spans(5, 10, 45, 50));
    // Off takes neither width nor spacing: 300 - 10 padding - 60 fixed - 20 spacing leaves 210.
    EXPECT_THAT(app.AreaOf("Rest"), Spans(55, 5, 265, 55));
    EXPECT_THAT(app.AreaOf("Last"), Spans(275, 20, 295, 40));

    app.Get<Layout>("Row").SetEnabled(false);
    app.Find("First").SetActive(false);
    app.RunFrames();
    EXPECT_THAT(app.AreaOf("Rest"), Spans(55, 5, 265, 55));
    // Rebuild works on a disabled layout too. Without First, Rest spans 5 to 265, and its middle
    // at 135 is 15 left of the row's.
    app.Get<Layout>("Row").Rebuild();
    EXPECT_THAT(app.Find("Rest").LocalPosition(), test::IsNear({-15, 0, 0}));
}

TEST(Layout, AColumnGrowsDownwardsWithItsWrappedText) {
    UiApp app(R"(
  - name: Column
    components: [Rect: {anchor: Top, size: [200, 0], fit: Height}, VerticalLayout: {spacing: 10}]
    children:
      - {name: Words, components: [Rect: {anchor: Wide, fit: Height}, Text: {text: One, size: 20}]}
      - {name: Below, components: [Rect: {size: 30}]})");
    EXPECT_THAT(app.AreaOf("Below"), Spans(255, 900, 285, 930));
    app.Get<Text>("Words").SetText("Caterpillars and grasshoppers");
    // Two lines take 20 + 24 = 44, so Below starts at 960 - 44 - 10 = 906.
    EXPECT_THAT(app.AreaOf("Below"), Spans(255, 876, 285, 906));
    EXPECT_FLOAT_EQ(app.Get<Rect>("Column").Height(), 84);
}

}  // namespace
}  // namespace engine::ui
