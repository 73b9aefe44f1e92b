/*
 * Enters a canvas in the shared interface while it is enabled, and works out the room that an
 * outermost canvas offers.
 */
#include "engine/ui/canvas.h"

#include "engine/input/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/geometry.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect.h"

namespace engine::ui {

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = Screen::Size() / kReferenceSize;
    // The smaller ratio lets the whole reference size fit: a window of 1080 by 2400 gives min(2,
    // 2.5) = 2, so 540 by 1200 units.
    return std::min(ratio.x, ratio.y);
}

bool Canvas::IsRoot() const {
    const Node* parent = GetNode().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Room Canvas::RootRoom(const Rect* rect) const {
    if (space == CanvasSpace::Screen) return {Area::Around({}, Screen::Size() / PixelsPerUnit()), 1, true};
    return {rect ? rect->OwnArea(rect->Measure({})) : Area{}, 1 / unitsPerMeter, true};
}

void Canvas::OnEnable() {
    Interface::Shared().Add(*this);
    SettleTree(GetNode());
}

void Canvas::OnDisable() {
    Interface::Shared().Remove(*this);
}

}  // namespace engine::ui
