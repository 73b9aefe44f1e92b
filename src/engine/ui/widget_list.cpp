/*
 * Flattens the canvases into one list of widgets from back to front, which is then drawn forwards
 * and searched for hits backwards. A Collect call gathers the root canvases, or the things that a
 * world canvas hosts, as layers. Flatten visits each layer's subtree, passing colour, clip, owner
 * and transform down by copy, then sorts the layers and joins their runs into `sorted`. HitAt and
 * Draw read only that result, so a Collect call has to come first.
 */
#include "engine/ui/widget_list.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

/// An item of a world canvas is drawn while its origin is within this many half screens of the middle.
constexpr float kWorldReach = 1.6f;

// Leaves the translation column alone, so the thing grows or shrinks about its own origin.
void Scale(Mat4& matrix, float factor) {
    matrix[0] *= factor;
    matrix[1] *= factor;
    matrix[2] *= factor;
}

/// A node's pose in its parent, in canvas units.
Mat4 InUnits(Pose pose, float unit) {
    // Only the position is a length: with a unit of 0.5, a position of 3 becomes 6.
    pose.position /= unit;
    return pose.Matrix();
}

// Turns disabled components into null, so that later code needs one test for both absent and
// disabled.
void DropDisabled(auto*&... widgets) {
    ((widgets = widgets && widgets->IsEnabled() ? widgets : nullptr), ...);
}

/// Adds what the node's own group and control do to it and its descendants.
void Inherit(ShownWidget& shown) {
    if (const CanvasGroup* group = shown.widgets.group) {
        // Nested groups multiply: 0.5 inside 0.5 shows at 0.25. Input works likewise: once a group
        // lets it through, no group further down can block it again.
        shown.paint.color.a *= group->Alpha();
        shown.blocksInput &= group->BlocksInput();
    }
    if (Control* control = shown.widgets.control) {
        const Control::Look look = control->CurrentLook();
        shown.owner = control;
        shown.paint.color = shown.paint.color * look.tint;
        shown.paint.grey = std::max(shown.paint.grey, look.grey);
        // The look's scale goes into the transform, so it reaches the descendants and the area
        // that a finger can hit.
        Scale(shown.paint.transform, look.scale);
    }
}

bool Stops(const ShownWidget& shown, Vec2 position) {
    const Widgets& widgets = shown.widgets;
    const bool solid = widgets.control || (widgets.image && widgets.image->BlocksInput());
    if (!solid || !shown.blocksInput || (shown.clip && !shown.clip->Contains(position))) return false;
    // A small control is widened about its centre for the finger only: were the least size 40, one
    // of 20 by 100 would answer over 40 by 100. An image alone keeps its own size.
    const Vec2 least(widgets.control ? Control::kLeastTouchSize : 0);
    return Area::Around(shown.area.Center(), glm::max(shown.area.Size(), least))
        .Contains(Untransformed(position, shown.paint.transform));
}

void DrawShadow(DrawList& list, const ShownWidget& shown) {
    const Widgets& widgets = shown.widgets;
    // With both an image and a text, the shadow is the image's.
    Graphic* graphic = widgets.image ? static_cast<Graphic*>(widgets.image) : widgets.text;
    if (!graphic) return;
    Paint paint = shown.paint;
    paint.color = paint.color * widgets.shadow->GetColor();
    paint.color.a *= graphic->Alpha();
    // The offset passes through the transform, so it turns and scales with the widget.
    paint.transform[3] = paint.transform * Vec4(widgets.shadow->Offset(), 0, 1);
    graphic->DrawShadow(list, paint, shown.area);
}

}  // namespace

void WidgetList::CollectScreen() {
    onScreen = true;
    layers.clear();
    for (Canvas* canvas : Interface::Shared().Canvases()) {
        // Nested canvases are skipped here because VisitChild reaches them through their parents.
        if (canvas->Space() != CanvasSpace::Screen || !canvas->IsRoot()) continue;
        Node& node = canvas->GetNode();
        const ShownWidget top{.node = &node, .widgets = Widgets::Of(node), .paint = {RootToScreen(node)}};
        layers.push_back({top, Place(top.widgets, {}), canvas->SortingOrder()});
    }
    Flatten();
}

void WidgetList::CollectWorld(const Mat4& worldToClip) {
    onScreen = false;
    layers.clear();
    for (Canvas* canvas : Interface::Shared().Canvases()) {
        if (canvas->Space() == CanvasSpace::World && canvas->IsRoot()) AddWorldCanvas(*canvas, worldToClip);
    }
    Flatten();
}

void WidgetList::AddWorldCanvas(Canvas& canvas, const Mat4& worldToClip) {
    const auto addInView = [&](Node& node, ShownWidget top, const Room& outer) {
        const Vec4 origin = worldToClip * Vec4(node.DrawnPose().position, 1);
        // With w at 10, the origin may lie up to 16 from the middle on either axis. An origin
        // behind the camera has a negative w and fails, and the negated form rejects NaN too.
        if (!(std::max(std::abs(origin.x), std::abs(origin.y)) < origin.w * kWorldReach)) return;
        top.node = &node;
        top.widgets = Widgets::Of(node);
        if (top.widgets.canvas && !top.widgets.canvas->IsEnabled()) return;
        const Room room = Place(top.widgets, outer);
        // Replaces any transform that came down from the host, as each hosted thing stands at its
        // own place.
        top.paint.transform = node.DrawnMatrix();
        Scale(top.paint.transform, room.unit);
        // A thing that sorts by itself comes before or after the others by its order, and by distance among its equals.
        const Canvas* own = top.widgets.canvas;
        const int order = own && own->OwnSorting() ? own->SortingOrder() : canvas.SortingOrder();
        layers.push_back({top, room, order, origin.z});
    };

    // A canvas with an extent or a graphic is one thing. Any other only hosts things, each at its own place.
    ShownWidget host{.widgets = Widgets::Of(canvas.GetNode())};
    if (host.widgets.rect || host.widgets.text) return addInView(canvas.GetNode(), {}, {});
    const Room room = Place(host.widgets, {});
    // The host itself is never visited, so its group and control are applied here and reach the
    // children through the copy of `host`.
    DropDisabled(host.widgets.group, host.widgets.control);
    Inherit(host);
    for (Node* child : canvas.GetNode().Children()) {
        if (child->IsActive()) addInView(*child, host, room);
    }
}

void WidgetList::Flatten() {
    visited.clear();
    // By index and by copy: a visit adds the nested canvases that sort by themselves.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i].begin = visited.size();
        Visit(layers[i].top, Room(layers[i].room));
        layers[i].end = visited.size();
    }
    // Lower orders come first, then greater depths: at equal order, depth 8 precedes depth 3.
    // Screen layers all have depth 0 and fall back to the order of visiting.
    std::ranges::sort(layers, {},
                      [](const Layer& layer) { return std::tuple(layer.order, -layer.depth, layer.begin); });
    sorted.clear();
    for (const Layer& layer : layers) {
        sorted.insert(sorted.end(), visited.begin() + layer.begin, visited.begin() + layer.end);
    }
}

void WidgetList::Visit(ShownWidget shown, const Room& room) {
    Widgets& widgets = shown.widgets;
    DropDisabled(widgets.group, widgets.image, widgets.text, widgets.shadow, widgets.control);
    shown.area = room.area;
    Inherit(shown);
    // A node without graphic or control is not listed, but still hands down what it inherits.
    if (widgets.image || widgets.text || widgets.control) visited.push_back(shown);

    // Comes after the node was listed, so a clipping rect cuts its descendants and not itself.
    // Nested clips can only narrow.
    if (widgets.rect && widgets.rect->Clips()) {
        const Area bounds = BoundsOf(shown.area, shown.paint.transform);
        shown.clip = shown.clip ? shown.clip->Overlap(bounds) : bounds;
    }
    for (Node* child : shown.node->Children()) {
        if (child->IsActive()) VisitChild(*child, shown, room);
    }
}

void WidgetList::VisitChild(Node& child, const ShownWidget& parent, const Room& parentRoom) {
    ShownWidget shown = parent;
    shown.node = &child;
    shown.widgets = Widgets::Of(child);
    const Canvas* canvas = shown.widgets.canvas;
    if (canvas && !canvas->IsEnabled()) return;

    const Room room = Place(shown.widgets, parentRoom);
    shown.paint.transform *= InUnits(child.LocalPose(), room.unit);
    if (canvas && canvas->OwnSorting()) {
        // Put off rather than visited: the loop in Flatten gets to it later, with the inherited
        // paint and clip kept in `shown`.
        layers.push_back({shown, room, canvas->SortingOrder()});
    } else {
        Visit(shown, room);
    }
}

const ShownWidget* WidgetList::HitAt(Vec2 position) const {
    for (const ShownWidget& shown : sorted | std::views::reverse) {
        if (Stops(shown, position)) return &shown;
    }
    return nullptr;
}

void WidgetList::Draw(DrawList& list) const {
    for (const ShownWidget& shown : sorted) {
        // Invisible widgets are skipped only here; HitAt does not look at colour, so they can
        // still stop a finger.
        if (shown.paint.color.a <= 0) continue;
        if (onScreen) list.SetClip(shown.clip);
        if (shown.widgets.shadow) DrawShadow(list, shown);
        if (shown.widgets.image) shown.widgets.image->Draw(list, shown.paint, shown.area);
        if (shown.widgets.text) shown.widgets.text->Draw(list, shown.paint, shown.area);
    }
    list.SetClip(std::nullopt);
}

}  // namespace engine::ui
