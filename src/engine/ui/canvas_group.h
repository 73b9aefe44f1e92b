#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// Fades and switches a node and everything below it. Nested groups combine.
class CanvasGroup final : public Widget {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Off: controls still stop touches, but do not answer them.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Off: touches pass through to what lies behind.
    bool BlocksInput() const { return blocksInput; }
    void SetBlocksInput(bool value) { blocksInput = value; }

    /// Sets all three: wholly there, or wholly gone.
    void SetShown(bool shown) {
        alpha = shown ? 1 : 0;
        interactable = blocksInput = shown;
    }

private:
    void ListIn(Widgets& widgets) override { widgets.group = this; }

    float alpha = 1;
    bool interactable = true;
    bool blocksInput = true;
    ENGINE_FIELDS(CanvasGroup, alpha, interactable, blocksInput)
};

}  // namespace engine::ui
