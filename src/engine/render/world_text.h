#pragma once

#include "engine/render/flat_renderer.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

/// A label of rich text in the world, aligned about its node. Lengths are in metres.
class WorldText final : public FlatRenderer {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }

private:
    ui::Area LocalArea() const override;
    void AddTo(ui::DrawList& list, const ui::Paint& paint) const override;
    const ui::TextLayout& Layout() const;

    mutable ui::TextLayout layout;

    std::string text;
    float size = 0.5f;
    ui::Align align = ui::Align::Center;
    bool bold = false;
    float outline = 0;
    Color outlineColor = kBlack;
    ENGINE_FIELDS(WorldText, text, size, align, bold, outline, outlineColor)
};

}  // namespace engine
