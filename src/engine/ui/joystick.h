#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// A floating joystick: its base jumps to wherever a finger lands on its rectangle, and trails a finger that strays.
class Joystick final : public Control {
public:
    /// x is right and y is up; at most 1 long, and zero while no finger steers.
    Vec2 Direction() const { return IsHeld() && IsActive() ? direction : Vec2{}; }
    /// True while its window is open, finger down or not.
    bool IsActive() const { return IsShown(); }
    /// How far a finger goes for full tilt, in canvas units.
    float Radius() const { return radius; }

    Look CurrentLook() const override;

private:
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnRelease() override;
    bool KeepsDrag() const override { return true; }

    Handle<Rect> base;  ///< A child; it rests where the designer put it.
    Handle<Rect> knob;  ///< A child of the base.
    float radius = 64;
    float deadZone = 0.08f;  ///< As a fraction of the radius.
    float restingAlpha = 0.45f;
    ENGINE_FIELDS(Joystick, base, knob, radius, deadZone, restingAlpha)

    Vec2 origin{};
    Vec2 direction{};
    Vec2 restingPosition{};
};

}  // namespace engine::ui
