#pragma once

#include "engine/math/color.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class DrawList;
struct Paint;

/// Base of the widgets that draw: Image and Text.
class Graphic : public Widget {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// `paint` holds what its ancestors add to its look.
    virtual void Draw(DrawList& list, const Paint& paint, const Area& area) = 0;
    /// Draws the shape in the paint's colour.
    virtual void DrawShadow(DrawList& list, const Paint& paint, const Area& area) = 0;

protected:
    Color color = kWhite;
    ENGINE_FIELDS(Graphic, color)
};

}  // namespace engine::ui
