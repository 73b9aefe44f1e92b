/*
 * Works out where a rectangle lies in its parent and moves the node so that its position sits at
 * the pivot. Measure gives the size, AnchoredIn turns that into an area, and PlaceIn chooses
 * between this area and the layout's slot. Setters store their value before they call Settle.
 */
#include "engine/ui/rect.h"

#include "engine/scene/node.h"
#include "engine/ui/geometry.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

constexpr int kStretched = 3;

/// The column and the row of an anchor in its table.
glm::ivec2 CellOf(Anchor anchor) {
    return {static_cast<int>(anchor) % 4, static_cast<int>(anchor) / 4};
}

Vec2 FractionOf(Anchor anchor) {
    // Column 3 stretches and is held by its middle. TopRight is 2, so column 2 and row 0 give (1,
    // 1).
    constexpr float kAcross[] = {0, 0.5f, 1, 0.5f};
    return {kAcross[CellOf(anchor).x], 1 - kAcross[CellOf(anchor).y]};
}

/// A width of 0 leaves the content as wide as it likes.
Vec2 ContentSize(Node& node, float width) {
    const Widgets widgets = Widgets::Of(node);
    if (widgets.layout) return widgets.layout->PreferredSize(width);
    return widgets.text ? widgets.text->PreferredSize(width) : Vec2{};
}

}  // namespace

void Rect::OnCreate() {
    Settle(GetNode());
}

void Rect::OnEnable() {
    Settle(GetNode());
}

Vec2 Rect::Position() const {
    const float unit = Settle(GetNode()).unit;
    return position + nudge / unit;
}

void Rect::SetPosition(Vec2 value) {
    position = value;
    // Counts the present position as seen, so that PlaceIn does not turn an earlier move into a
    // new nudge.
    written = Vec2(GetNode().LocalPosition());
    nudge = {};
    Settle(GetNode());
}

Vec2 Rect::Size() const {
    return Settle(GetNode()).area.Size();
}

void Rect::SetSize(Vec2 value) {
    size = value;
    Settle(GetNode());
}

void Rect::SetAt(Vec2 fraction) {
    at = fraction;
    Settle(GetNode());
}

bool Rect::Stretches(int axis) const {
    return CellOf(anchor)[axis] == kStretched;
}

Vec2 Rect::Measure(Vec2 parentSize) const {
    const Vec2 room = Area{{}, parentSize}.Inset(margin).Size();
    Vec2 result = size;
    for (const int axis : {0, 1}) {
        if (Stretches(axis)) result[axis] = room[axis];
    }
    result = glm::max(result, Vec2(0));
    if (fit == Fit::Width || fit == Fit::Both) result.x = std::max(result.x, ContentSize(GetNode(), 0).x);
    if (fit == Fit::Height || fit == Fit::Both) {
        // With both sides fitted the text need not wrap, so its height is taken at free width.
        result.y = std::max(result.y, ContentSize(GetNode(), fit == Fit::Both ? 0 : result.x).y);
    }
    return result;
}

Area Rect::AnchoredIn(const Area& parent) const {
    const Vec2 fraction = FractionOf(anchor);
    const Vec2 measured = Measure(parent.Size());
    // The same fraction of the rectangle meets the parent's point: at Right, with a parent from 0
    // to 100, width 20 and position -5, the left edge is 100 - 5 - 20 = 75.
    const Vec2 corner = parent.Inset(margin).At(at.value_or(fraction)) + position - measured * fraction;
    return {corner, corner + measured};
}

Area Rect::PlaceIn(const Room& room) {
    const bool arranged = room.hasLayout && slot && !ignoreLayout;
    const Area area = arranged ? *slot : AnchoredIn(room.area);
    const Vec2 home = area.At(pivot) * room.unit;

    const Vec3 current = GetNode().LocalPosition();
    // Someone else moved the node, so it stays there and the distance from home is kept. A nudge
    // of 5 puts it at 35 when home becomes 30.
    if (!arranged && Vec2(current) != written) {
        written = Vec2(current);
        nudge = written - home;
    } else {
        if (arranged) nudge = {};
        written = home + nudge;
        if (written != Vec2(current)) GetNode().SetLocalPosition({written, current.z});
    }
    return OwnArea(area.Size());
}

}  // namespace engine::ui
