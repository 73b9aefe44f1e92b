#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

/// A switch that a click flips. Its mark is active while it is on.
class Toggle final : public Control {
public:
    /// Raised for a change made by code too.
    Event<bool> changed;

    void SetOn(bool value);

private:
    void OnEnable() override { ShowMark(); }
    void OnClick() override { SetOn(!isOn); }
    void ShowMark();

    bool isOn = false;
    Handle<Node> mark;
    ENGINE_FIELDS(Toggle, isOn, mark)
};

}  // namespace engine::ui
