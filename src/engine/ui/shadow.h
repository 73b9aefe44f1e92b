#pragma once

#include "engine/math/color.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// Draws its node's image, or else its text, a second time behind it.
class Shadow final : public Widget {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    Vec2 Offset() const { return offset; }

private:
    void ListIn(Widgets& widgets) override { widgets.shadow = this; }

    Color color{0, 0, 0, 0.35f};
    Vec2 offset{0, -3};
    ENGINE_FIELDS(Shadow, color, offset)
};

}  // namespace engine::ui
