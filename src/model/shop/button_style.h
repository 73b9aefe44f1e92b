#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Button;
class Shadow;
}  // namespace engine::ui

namespace Tarvenhold {

/// Switches the button on its own object between two looks.
class ButtonStyle final : public engine::Component {
public:
    struct Style {
        engine::Color color;
        engine::Color shadowColor;
        bool isInteractable = false;
        ENGINE_FIELDS(Style, color, shadowColor, isInteractable)
    };

    void SetStyle(bool isActive);

private:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Shadow> shadow;

    Style activeStyle;
    Style inactiveStyle;
    ENGINE_FIELDS(ButtonStyle, activeStyle, inactiveStyle)
};

}  // namespace Tarvenhold
