/*
 * Flips the switch, updating its mark before listeners hear; setting the same value does nothing.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/node.h"

namespace engine::ui {

void Toggle::SetOn(bool value) {
    if (isOn == value) return;
    isOn = value;
    ShowMark();
    changed(value);
}

void Toggle::ShowMark() {
    if (mark) mark->SetActive(isOn);
}

}  // namespace engine::ui
