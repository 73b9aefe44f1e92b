/*
 * Gives a held button its pressed look, which goes before the disabled one, and finds the graphic
 * that is tinted.
 */
#include "engine/ui/button.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace engine::ui {

Graphic* Button::TargetGraphic() const {
    return target ? target.Get() : GetComponent<Image>();
}

Control::Look Button::CurrentLook() const {
    return IsHeld() ? Look{pressedTint, 0, pressedScale} : Control::CurrentLook();
}

}  // namespace engine::ui
