#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// The room that a node offers its children.
struct Room {
    Area area;       ///< In canvas units about the node's origin.
    float unit = 1;  ///< The length of a canvas unit in node positions.
    bool inCanvas = false;
    bool hasLayout = false;
};

/// Places a node in its parent's room and gives its own. A node without a Rect shares its parent's area.
Room Place(const Widgets& widgets, const Room& outer);
/// Places a node and its ancestors.
Room Settle(Node& node);
/// Places a node, its ancestors and its active descendants.
void SettleTree(Node& node);

/// For a root canvas on the screen: from its own space to screen pixels. Where its node stands does not matter.
Mat4 RootToScreen(const Node& root);

/// Where a node of a screen canvas is on the screen.
Area ScreenAreaOf(Node& node);
/// A screen position in the own space of a node of a screen canvas.
Vec2 ScreenToLocal(const Node& node, Vec2 position);

/// The upright bounds of an area under a transform.
Area BoundsOf(const Area& area, const Mat4& transform);
/// Undoes a flat transform. Far outside every area when the transform has no scale.
Vec2 Untransformed(Vec2 point, const Mat4& transform);

}  // namespace engine::ui
