/*
 * Finds where marked things and world labels appear on the screen, and fades the labels that
 * overlap them. An enabled KeepClear stands in a shared list and is measured when first asked in a
 * frame. In LateUpdate a FadeWhenCovering projects its own label, tests it against that list and
 * moves its alpha a step towards the goal. Positions from either side are in screen pixels, so
 * they can be compared directly.
 */
#include "engine/ui/keep_clear.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/core/statics.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/flat_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

struct KeptClear {
    std::vector<KeepClear*> all;
};

/// The outermost canvas at or above a node, or null.
const Canvas* RootCanvasOf(const Node& node) {
    const Canvas* root = nullptr;
    for (const Node* at = &node; at; at = at->Parent()) {
        // Later matches replace earlier ones, so the climb ends with the outermost canvas.
        if (const Canvas* canvas = at->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

void Include(std::optional<Area>& whole, const Area& part) {
    // The first part is taken as it is; joining it to a default area would wrongly stretch the
    // result to that area.
    whole = whole ? Area{glm::min(whole->min, part.min), glm::max(whole->max, part.max)} : part;
}

/// Grows a screen rectangle, in pixels, by where a point of the world is seen. False behind the camera.
bool Grow(std::optional<Area>& area, const Mat4& worldToClip, Vec3 point) {
    const Vec4 clip = worldToClip * Vec4(point, 1);
    // Dividing by a w of zero or less would give a mirrored or infinite position. The negated test
    // refuses NaN too.
    if (!(clip.w > 0)) return false;
    // Maps -1 to 1 onto the screen: x = 1 with w = 2 gives 0.5, then 0.75, which is pixel 1440 of
    // a width of 1920.
    const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Screen::Size();
    Include(area, {pixel, pixel});
    return true;
}

/// Where a box of the world is seen, or nothing when any of it is behind the camera.
std::optional<Area> SeenArea(const Mat4& worldToClip, const Bounds& box) {
    std::optional<Area> area;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the index choose the signs: corner 5, binary 101, is (1, -1, 1).
        const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        if (!Grow(area, worldToClip, box.center + box.extents * sign)) return std::nullopt;
    }
    return area;
}

/// The widgets of a world canvas at or below a node, as seen.
void GrowByWidgets(std::optional<Area>& area, const Mat4& worldToClip, Node& node) {
    // An inactive node ends the descent, so its children are not looked at.
    if (!node.IsActiveInHierarchy()) return;
    const Widgets widgets = Widgets::Of(node);
    const bool drawn = (widgets.image && widgets.image->IsEnabled()) || (widgets.text && widgets.text->IsEnabled());
    if (widgets.rect && drawn) {
        const Room room = Settle(node);
        Mat4 matrix = node.DrawnMatrix();
        // The area is in canvas units while the matrix expects node positions, so its x and y axes
        // are scaled by the unit's length.
        matrix[0] *= room.unit;
        matrix[1] *= room.unit;
        for (const Vec2& fraction : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Vec4 local = matrix * Vec4(room.area.At(fraction), 0, 1);
            // The result is ignored on purpose: a corner behind the camera is left out and the
            // others still count, unlike in SeenArea.
            Grow(area, worldToClip, Vec3(local));
        }
    }
    for (Node* child : node.Children()) GrowByWidgets(area, worldToClip, *child);
}

bool Overlaps(const Area& a, const Area& b) {
    return !a.Overlap(b).IsEmpty();
}

}  // namespace

std::span<KeepClear* const> KeepClear::All() {
    return Static<KeptClear>().all;
}

void KeepClear::OnEnable() {
    // The list holds plain pointers, so each entry relies on OnDisable to take it out again.
    Static<KeptClear>().all.push_back(this);
}

void KeepClear::OnDisable() {
    std::erase(Static<KeptClear>().all, this);
}

std::optional<Area> KeepClear::ScreenArea() const {
    // Asked by every label in a frame.
    if (seenFrame != Time::FrameCount()) {
        // The frame number marks the result as fresh, not `seen` itself, so an empty result is
        // also kept for the rest of the frame.
        seenFrame = Time::FrameCount();
        seen = Measure();
    }
    return seen;
}

// A node under any canvas counts as a widget, and only a screen canvas gives it an area. Without a
// canvas, the renderers at and below the node are measured through the main camera.
std::optional<Area> KeepClear::Measure() const {
    if (const Canvas* root = RootCanvasOf(GetNode())) {
        if (root->Space() != CanvasSpace::Screen || !root->IsEnabled()) return std::nullopt;
        const Area area = ScreenAreaOf(GetNode());
        return area.IsEmpty() ? std::nullopt : std::optional(area);
    }
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    std::vector<Renderer*> renderers;
    GetNode().CollectComponentsInChildren<Renderer>(renderers);
    std::optional<Area> whole;
    for (const Renderer* renderer : renderers) {
        // Glows and labels about a thing are not its body.
        if (!renderer->IsActiveAndEnabled() || dynamic_cast<const FlatRenderer*>(renderer)) continue;
        // A renderer that is partly behind the camera adds nothing, but the others still count.
        if (const auto box = SeenArea(camera->DrawnWorldToClip(), renderer->WorldBounds())) Include(whole, *box);
    }
    // y points up, so raising the lower edge keeps the top: from 100 to 300 with a share of 0.25,
    // the area becomes 250 to 300.
    if (whole) whole->min.y = whole->max.y - whole->Size().y * std::clamp(worldShare, 0.0f, 1.0f);
    return whole;
}

std::optional<Area> FadeWhenCovering::ScreenArea() const {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Mat4 worldToClip = camera->DrawnWorldToClip();
    std::optional<Area> area;
    for (const FlatRenderer* flat : flats | std::views::keys) {
        if (!flat->IsActiveAndEnabled()) continue;
        if (const auto box = SeenArea(worldToClip, flat->WorldBounds())) Include(area, *box);
    }
    // Decided by whether flat renderers were found at creation, not by whether they are enabled: a
    // label whose flat renderers are all disabled has no area.
    if (flats.empty()) GrowByWidgets(area, worldToClip, GetNode());
    return area;
}

bool FadeWhenCovering::Covers(const Area& label) {
    return std::ranges::any_of(KeepClear::All(), [&](const KeepClear* kept) {
        const std::optional<Area> area = kept->ScreenArea();
        return area && Overlaps(label, *area);
    });
}

void FadeWhenCovering::LateUpdate() {
    const std::optional<Area> area = ScreenArea();
    // A label that is not seen heads back to full alpha.
    const float goal = area && Covers(*area) ? fadedAlpha : 1;
    // The step is a share of the full range: at 0.02 seconds a frame and a fadeTime of 0.2 it is
    // 0.1, ten frames from 1 to 0. A fadeTime of zero jumps at once.
    const float step = fadeTime > 0 ? Time::UnscaledDelta() / fadeTime : 1;
    // min and max stop the alpha at the goal, so it cannot overshoot and flicker around it.
    alpha = alpha < goal ? std::min(goal, alpha + step) : std::max(goal, alpha - step);
    Apply();
}

void FadeWhenCovering::OnCreate() {
    std::vector<FlatRenderer*> found;
    GetNode().CollectComponentsInChildren<FlatRenderer>(found);
    // The own alpha is noted before any fading; read later, it would already contain the fade.
    for (FlatRenderer* flat : found) flats.emplace_back(flat, flat->GetColor().a);
}

void FadeWhenCovering::Apply() const {
    // A CanvasGroup takes the alpha alone, and the flat renderers are then left as they are.
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) return group->SetAlpha(alpha);
    for (const auto& [flat, own] : flats) {
        Color color = flat->GetColor();
        // Scaled from the noted alpha, not the current one, which would shrink further each frame:
        // 0.8 at half fade stays 0.4.
        color.a = own * alpha;
        flat->SetColor(color);
    }
}

}  // namespace engine::ui
