#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/widget_list.h"

namespace engine {
struct PointerEvent;
}

namespace engine::ui {

/// Hands each finger to the control that it lands on, until it lifts or the control stops being usable.
class TouchRouter {
public:
    /// Deals with this frame's pointer events.
    void Route();

private:
    struct Touch {
        int finger = 0;
        Handle<Control> control;
        Vec2 start{};
    };

    void Dispatch(const PointerEvent& event);
    void Land(int finger, Vec2 position);
    void Move(Touch touch, Vec2 position);
    void Lift(Touch touch, Vec2 position);
    void LiftRefused(const PointerEvent& event);
    void Turn(Vec2 position, Vec2 notches);
    void Press(int finger, Control* control, Vec2 position);
    void Release(Touch touch);
    const ShownWidget* HitAt(Vec2 position);
    Control* ControlAt(Vec2 position);

    WidgetList widgets;
    std::vector<Touch> touches;
    /// Fingers on refusing controls, which may be heard to refuse when they lift.
    std::vector<Touch> refusals;
    Handle<Control> lastPressed;
};

}  // namespace engine::ui
