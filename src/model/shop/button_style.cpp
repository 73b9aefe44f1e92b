#include "model/shop/button_style.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shadow.h"

using namespace engine;

namespace Tarvenhold {

void ButtonStyle::SetStyle(bool isActive) {
    // Not in OnCreate: a row is styled while its window is still hidden.
    if (!button) {
        button = GetComponent<ui::Button>();
        shadow = GetComponent<ui::Shadow>();
    }
    const Style& style = isActive ? activeStyle : inactiveStyle;
    button->SetInteractable(style.isInteractable);
    if (ui::Graphic* graphic = button->TargetGraphic()) graphic->SetColor(style.color);
    if (shadow) shadow->SetColor(style.shadowColor);
}

}  // namespace Tarvenhold
