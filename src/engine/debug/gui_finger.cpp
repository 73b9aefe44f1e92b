/*
 * Follows one finger at a time from its landing on a solid area until it lifts, and gathers each
 * frame's drag and wheel movement.
 */
#include "engine/debug/gui_finger.h"

#include <algorithm>

#include "engine/input/screen.h"

namespace engine {

void GuiFinger::Read(std::span<const ui::Area> solid) {
    using enum PointerEvent::Kind;
    // The position outlasts the lift by one frame, so the release still has a place.
    if (!down) position.reset();
    dragged = wheel = 0;
    bool landed = false;
    for (PointerEvent& event : Input::PointerEvents()) {
        const auto holds = [&](const ui::Area& area) { return area.Contains(event.position); };
        if (event.kind != Down && event.kind != Wheel) {
            if (event.finger == finger) Follow(event);
        } else if (std::ranges::any_of(solid, holds)) {
            event.taken = true;
            // A second finger on a solid area is taken from the game but not followed.
            if (finger) continue;
            origin = event.position;
            wheel += event.wheel.y;
            if (event.kind == Wheel) continue;
            finger = event.finger;
            position = event.position;
            dragging = false;
            landed = true;
        }
    }
    // A tap within one frame is shown as down in this one and up in the next.
    down = landed || finger;
}

void GuiFinger::Follow(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    constexpr float kSlop = 0.02F;
    // Up and Cancel both free the finger. Cancel also counts as a drag, so it presses nothing.
    if (event.kind != Move) finger.reset();
    if (event.kind == Cancel) {
        dragging = true;
        return;
    }
    // On a screen 540 pixels wide, a drag starts beyond 10.8 pixels and then lasts until the next
    // landing.
    dragging = dragging || Length(event.position - origin) > kSlop * Screen::Size().x;
    if (dragging) dragged += event.position.y - position->y;
    position = event.position;
}

}  // namespace engine
