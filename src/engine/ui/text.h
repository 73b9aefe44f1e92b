#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {

/// A label of rich text. It wraps and shrinks to stay within its rectangle, and never stops a touch.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }

    /// The size that holds it unshrunk; `width` is 0 when it is free.
    Vec2 PreferredSize(float width);

    void Draw(DrawList& list, const Paint& paint, const Area& area) override;
    void DrawShadow(DrawList& list, const Paint& paint, const Area& area) override;

private:
    void ListIn(Widgets& widgets) override { widgets.text = this; }
    TextStyle Style() const { return {size, align, bold, wrap, minScale, lineSpacing}; }
    /// Lays the text out in an area, and moves the paint to the middle of it.
    Paint LayOut(Paint paint, const Area& area);

    std::string text;
    float size = 24;
    Align align = Align::Center;
    bool bold = false;
    bool wrap = true;
    float minScale = 0.5f;
    float lineSpacing = 1.2f;
    Vec4 padding{};  ///< Left, top, right, bottom.
    float outline = 0;
    Color outlineColor = kBlack;
    ENGINE_FIELDS(Text, text, size, align, bold, wrap, minScale, lineSpacing, padding, outline, outlineColor)

    TextLayout drawn;
    TextLayout measured;
};

}  // namespace engine::ui
