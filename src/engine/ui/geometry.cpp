/*
 * Resolves the rectangles of a node tree from the top down and converts between node space and
 * screen pixels. Settle climbs to the root and places each ancestor on the way back, handing every
 * Room to the next node; SettleTree then carries on into the active descendants. ToScreen builds
 * the matching matrix along the same chain of parents.
 */
#include "engine/ui/geometry.h"

#include "engine/input/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"

namespace engine::ui {
namespace {

void PlaceChildren(Node& parent, const Room& room) {
    for (Node* child : parent.Children()) {
        if (child->IsActive()) PlaceChildren(*child, Place(Widgets::Of(*child), room));
    }
}

Mat4 ToScreen(const Node& node) {
    const Node* parent = node.Parent();
    // The climb ends at the outermost canvas, whose own pose is replaced by the screen mapping.
    if (!parent || !parent->GetComponentInParent<Canvas>()) return RootToScreen(node);
    return ToScreen(*parent) * node.LocalPose().Matrix();
}

}  // namespace

Room Place(const Widgets& widgets, const Room& outer) {
    Room room = outer;
    // A canvas within another canvas is placed like any other widget, by its Rect.
    if (widgets.canvas && !outer.inCanvas) {
        room = widgets.canvas->RootRoom(widgets.rect);
    } else if (widgets.rect) {
        room.area = widgets.rect->PlaceIn(outer);
    }
    room.hasLayout = widgets.layout != nullptr;
    // Arranging must come before the children are placed, because it sets their slots.
    if (widgets.layout && widgets.layout->IsEnabled()) widgets.layout->Arrange(room.area);
    return room;
}

Room Settle(Node& node) {
    return Place(Widgets::Of(node), node.Parent() ? Settle(*node.Parent()) : Room{});
}

void SettleTree(Node& node) {
    PlaceChildren(node, Settle(node));
}

Mat4 RootToScreen(const Node& root) {
    const Vec2 scale = Vec2(root.LocalScale()) * Canvas::PixelsPerUnit();
    Mat4 matrix(1);
    matrix[0].x = scale.x;
    matrix[1].y = scale.y;
    matrix[3] = Vec4(Screen::Size() / 2.0f, 0, 1);
    return matrix;
}

Area ScreenAreaOf(Node& node) {
    const Area area = Settle(node).area;
    return BoundsOf(area, ToScreen(node));
}

Vec2 ScreenToLocal(const Node& node, Vec2 position) {
    return Untransformed(position, ToScreen(node));
}

Area BoundsOf(const Area& area, const Mat4& transform) {
    const Vec2 half = area.Size() / 2.0f;
    // Each half axis adds its absolute reach, so a 4 by 2 area turned by 90 degrees gets bounds of
    // 2 by 4.
    const Vec2 reach = glm::abs(Vec2(transform[0]) * half.x) + glm::abs(Vec2(transform[1]) * half.y);
    return Area::Around(Vec2(transform * Vec4(area.Center(), 0, 1)), reach * 2.0f);
}

Vec2 Untransformed(Vec2 point, const Mat4& transform) {
    const glm::mat2 axes(transform);
    // A flattened transform has no usable inverse, so the point is sent far away instead of
    // becoming infinite or NaN.
    if (std::abs(glm::determinant(axes)) < 1e-12f) return Vec2(1e9f);
    return glm::inverse(axes) * (point - Vec2(transform[3]));
}

}  // namespace engine::ui
