#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/widget_list.h"

namespace engine::ui {
class Joystick;
}

namespace playtest {

/// What a person sees of the interface in this frame. Make a new one after a frame has run.
class Onlooker {
public:
    /// A visible widget, and its middle on the screen.
    struct Target {
        engine::Node* node = nullptr;
        engine::Vec2 position{};
        bool covered = false;
        /// It is a control, or on one, that would answer.
        bool usable = false;
    };

    struct Stick {
        engine::ui::Joystick* joystick = nullptr;
        engine::Vec2 position{};
    };

    Onlooker();

    /// The widget with this object name or label, or a control below an object of this name. Of several it gives the
    /// foremost that is uncovered and usable.
    std::optional<Target> Find(std::string_view name) const;
    /// Every control that a tap would reach and that would answer, the joystick aside, from the front.
    std::vector<Target> UsableControls() const;
    /// A place where a finger would take hold of the joystick.
    std::optional<Stick> FindStick() const;
    /// The visible texts without their tags: those in the world, then those on the screen.
    std::vector<std::string> Labels() const;

private:
    std::optional<Target> See(const engine::ui::ShownWidget& shown) const;

    engine::ui::WidgetList screen;
};

}  // namespace playtest
