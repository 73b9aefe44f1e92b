/*
 * Gathers drag distance between frames, and once a frame LateUpdate turns it into speed or lets
 * the old speed fade, then hands the distance to ScrollBy, which keeps the content within bounds.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/geometry.h"
#include "engine/ui/rect.h"

namespace engine::ui {
namespace {

constexpr float kFriction = 4;         // Per second.
constexpr float kSpeedSmoothing = 20;  // Per second.

}  // namespace

void ScrollView::ScrollBy(Vec2 shift) {
    if (!content) return;
    Node& moved = content->GetNode();
    const Area own = Settle(moved).area;
    const Area bounds = BoundsOf(own, moved.LocalPose().Matrix());
    const Area view = Settle(*moved.Parent()).area;

    // Content that is smaller than the view rests at its top, in the middle.
    const Vec2 slack = glm::max(view.Size() - bounds.Size(), Vec2(0));
    const Vec2 rest = slack * Vec2(0.5f, 1);
    // For a view from 0 to 100 and content from -200 to 100, the shift may run from 0 to 200. With
    // smaller content both limits are equal, which forces it to its rest.
    const Vec2 least = view.max - bounds.max - slack + rest;
    const Vec2 most = view.min - bounds.min + rest;
    shift = glm::min(glm::max(shift * Vec2(horizontal, vertical), least), most);
    content->SetPosition(content->Position() + shift);
}

void ScrollView::OnPress(Vec2 position) {
    finger = ScreenToLocal(GetNode(), position);
    velocity = {};
}

void ScrollView::OnDrag(Vec2 position) {
    const Vec2 now = ScreenToLocal(GetNode(), position);
    dragged += now - std::exchange(finger, now);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Without elapsed time there is no speed to compute; the drag waits for a later frame.
    if (seconds <= 0) return;
    if (IsHeld()) {
        velocity = glm::mix(velocity, dragged / seconds, std::min(kSpeedSmoothing * seconds, 1.0f));
    } else {
        velocity *= std::exp(-kFriction * seconds);
        dragged += velocity * seconds;
    }
    ScrollBy(std::exchange(dragged, {}));
}

}  // namespace engine::ui
