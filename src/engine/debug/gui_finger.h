#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/area.h"

namespace engine {

/// Turns the one finger that lands on the immediate-mode GUI into the mouse that the GUI expects. In screen pixels.
class GuiFinger {
public:
    /// Goes through this frame's pointer events, and takes those that begin inside `solid`.
    void Read(std::span<const ui::Area> solid);

    /// None when nothing is pointed at.
    std::optional<Vec2> Position() const { return position; }
    bool IsDown() const { return down; }
    /// From when it has strayed from where it landed until the next landing. Such a touch is no press.
    bool IsDragging() const { return dragging; }
    /// How far it has gone up in this frame while dragging, and how many notches the wheel has turned.
    float Dragged() const { return dragged; }
    float Wheel() const { return wheel; }
    /// Where the last touch or wheel turn began.
    Vec2 Origin() const { return origin; }

private:
    void Follow(const PointerEvent& event);

    std::optional<int> finger;
    std::optional<Vec2> position;
    Vec2 origin;
    float dragged = 0;
    float wheel = 0;
    bool down = false;
    bool dragging = false;
};

}  // namespace engine
