/*
 * Turns a finger's position into a tilt of at most length 1, measured from an origin in the
 * joystick's own space. A press sets the origin, and drags move it when the finger strays too far.
 */
#include "engine/ui/joystick.h"

#include "engine/scene/node.h"
#include "engine/ui/geometry.h"
#include "engine/ui/rect.h"

namespace engine::ui {

Control::Look Joystick::CurrentLook() const {
    return {.tint = {1, 1, 1, IsHeld() ? 1 : restingAlpha}};
}

void Joystick::OnPress(Vec2 position) {
    // Must be read before OnDrag moves the base, since OnRelease returns it there.
    if (base) restingPosition = base->Position();
    origin = ScreenToLocal(GetNode(), position);
    OnDrag(position);
}

void Joystick::OnDrag(Vec2 position) {
    const Vec2 finger = ScreenToLocal(GetNode(), position);
    Vec2 tilt = (finger - origin) / radius;
    const float length = glm::length(tilt);
    if (length > 1) {
        tilt /= length;
        // Pulls the origin along: with a radius of 64 and the finger 96 away, it moves 32 closer.
        origin = finger - tilt * radius;
    }
    // Within the dead zone the knob still follows the finger, but no direction is reported.
    direction = length > deadZone ? tilt : Vec2{};

    if (base) base->GetNode().SetLocalPosition({origin, 0});
    if (knob) knob->SetPosition(tilt * radius);
}

void Joystick::OnRelease() {
    if (base) base->SetPosition(restingPosition);
    if (knob) knob->SetPosition({});
}

}  // namespace engine::ui
