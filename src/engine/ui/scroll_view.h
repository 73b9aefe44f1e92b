#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// Moves its content, a child, by finger or wheel, and lets it coast. Give its own Rect `clip`.
class ScrollView final : public Control {
public:
    void SetHorizontal(bool value) { horizontal = value; }

    /// Moves the content as far as it may go; canvas units, y up.
    void ScrollBy(Vec2 shift);

private:
    void LateUpdate() override;
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    bool KeepsDrag() const override { return true; }

    Handle<Rect> content;
    bool horizontal = false;
    bool vertical = true;
    ENGINE_FIELDS(ScrollView, content, horizontal, vertical)

    Vec2 finger{};
    Vec2 dragged{};  ///< In this frame.
    Vec2 velocity{};
};

}  // namespace engine::ui
