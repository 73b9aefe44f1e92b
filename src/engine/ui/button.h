#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

class Graphic;

/// Sinks under a finger, greys when it is not interactable, and reports clicks.
class Button final : public Control {
public:
    Event<> clicked;
    /// A click while it is not interactable, which does nothing else.
    Event<> refused;

    /// The graphic that carries its colour: `target`, or else its node's image. May be null.
    Graphic* TargetGraphic() const;

    Look CurrentLook() const override;

private:
    void OnClick() override { clicked(); }
    void OnRefusedClick() override { refused(); }

    Handle<Graphic> target;
    Color pressedTint{0.86f, 0.86f, 0.86f, 1};
    float pressedScale = 0.94f;
    ENGINE_FIELDS(Button, target, pressedTint, pressedScale)
};

}  // namespace engine::ui
