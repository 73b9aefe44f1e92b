/*
 * Turns the frame's pointer events into presses, drags, releases and clicks on controls. Route
 * first lets go of touches whose control is gone or unusable. Each event then passes the pending
 * refusals, next the touch that its finger already holds, and last, unless it is taken, a new
 * landing or a wheel turn. Press and Release keep `touches` and the controls' `held` flags in
 * step. Each position is looked up in a freshly collected widget list, because handlers run
 * between lookups and may change the scene.
 */
#include "engine/ui/touch_router.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {
namespace {

constexpr float kDragThreshold = 10;  // Canvas units.
constexpr float kUnitsPerNotch = 60;

ScrollView* UsableScrollViewAround(const Node& node) {
    ScrollView* view = node.GetComponentInParent<ScrollView>();
    return view && view->IsUsable() ? view : nullptr;
}

}  // namespace

void TouchRouter::Route() {
    // Backwards and by index, because Release erases the entry from `touches` during the walk.
    for (std::size_t i = touches.size(); i-- > 0;) {
        if (!touches[i].control || !touches[i].control->IsUsable()) Release(touches[i]);
    }
    for (const PointerEvent& event : Input::PointerEvents()) Dispatch(event);
}

void TouchRouter::Dispatch(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    LiftRefused(event);
    if (const auto touch = std::ranges::find(touches, event.finger, &Touch::finger); touch != touches.end()) {
        if (event.kind == Move) this->Move(*touch, event.position);
        if (event.kind == Up) Lift(*touch, event.position);
        // A second Down ends the old touch before Land starts another, so a finger has at most one
        // entry.
        if (event.kind == Cancel || event.kind == Down) Release(*touch);
    }
    // A taken event can still move or end a touch that is already held, but it starts nothing new.
    if (event.taken) return;
    if (event.kind == Down) Land(event.finger, event.position);
    if (event.kind == Wheel) Turn(event.position, event.wheel);
}

void TouchRouter::Land(int finger, Vec2 position) {
    const Handle<Control> control = ControlAt(position);
    const Handle<Control> previous = std::exchange(lastPressed, control);
    if (previous && previous != control) Guard(previous.Get(), [&] { previous->OnPressElsewhere(); });
    if (control && control->IsRefusing()) refusals.push_back({finger, control, position});
    if (control) Press(finger, control.Get(), position);
}

void TouchRouter::Move(Touch touch, Vec2 position) {
    Control& control = *touch.control;
    // The threshold follows the canvas scale: at 2 pixels per unit the finger must travel more
    // than 20 pixels.
    const bool strayed = glm::distance(position, touch.start) > kDragThreshold * Canvas::PixelsPerUnit();
    ScrollView* view = strayed && !control.KeepsDrag() ? UsableScrollViewAround(control.GetNode()) : nullptr;
    if (view) {
        Release(touch);
        // The list is pressed where the finger is now, and that point becomes the start of the new
        // touch.
        Press(touch.finger, view, position);
    } else {
        Guard(&control, [&] { control.OnDrag(position); });
    }
}

void TouchRouter::Lift(Touch touch, Vec2 position) {
    // Released first: a sunken button is smaller than the one that the finger landed on.
    Release(touch);
    Control* control = ControlAt(position);
    // OnRelease has already run and may have changed the scene, so the control is looked up and
    // tested again.
    if (control && control == touch.control.Get() && control->IsUsable()) {
        Guard(control, [&] { control->OnClick(); });
    }
}

void TouchRouter::LiftRefused(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    const auto refusal = std::ranges::find(refusals, event.finger, &Touch::finger);
    if (refusal == refusals.end() || event.kind == Wheel) return;
    const Touch touch = *refusal;
    const bool stayed = glm::distance(event.position, touch.start) <= kDragThreshold * Canvas::PixelsPerUnit();
    // Small moves keep the refusal pending. Any other event but a wheel turn ends it, and only an
    // untaken Up near the start is heard.
    if (event.kind == Move && stayed) return;
    refusals.erase(refusal);
    if (event.kind != Up || !stayed || !touch.control || event.taken) return;
    Control* control = ControlAt(event.position);
    if (control == touch.control.Get() && control->IsRefusing()) Guard(control, [&] { control->OnRefusedClick(); });
}

void TouchRouter::Turn(Vec2 position, Vec2 notches) {
    const ShownWidget* hit = HitAt(position);
    if (ScrollView* view = hit ? UsableScrollViewAround(*hit->node) : nullptr) {
        // Two notches along an axis scroll by -120 units along it.
        view->ScrollBy(-notches * kUnitsPerNotch);
    }
}

void TouchRouter::Press(int finger, Control* control, Vec2 position) {
    // A list scrolls from its disabled buttons too.
    if (!control->IsUsable()) control = UsableScrollViewAround(control->GetNode());
    // A held control takes no second finger, and that finger then gets no touch.
    if (!control || control->held) return;
    control->held = true;
    touches.push_back({finger, control, position});
    Guard(control, [&] { control->OnPress(position); });
}

// Takes a copy, since a reference into `touches` would not survive the erase.
void TouchRouter::Release(Touch touch) {
    std::erase_if(touches, [&](const Touch& other) { return other.finger == touch.finger; });
    if (!touch.control) return;
    touch.control->held = false;
    Guard(touch.control.Get(), [&] { touch.control->OnRelease(); });
}

const ShownWidget* TouchRouter::HitAt(Vec2 position) {
    widgets.CollectScreen();
    return widgets.HitAt(position);
}

Control* TouchRouter::ControlAt(Vec2 position) {
    const ShownWidget* hit = HitAt(position);
    return hit ? hit->owner : nullptr;
}

}  // namespace engine::ui
