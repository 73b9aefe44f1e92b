/*
 * Lays out and draws the label. Measuring and drawing both go through Layout, which passes it the
 * current text and style.
 */
#include "engine/render/world_text.h"

#include "engine/ui/draw/draw_list.h"

namespace engine {

const ui::TextLayout& WorldText::Layout() const {
    layout.Set(text, {.size = size, .align = align, .bold = bold});
    return layout;
}

ui::Area WorldText::LocalArea() const {
    const Vec2 extent = Layout().Size();
    // A fraction of 0.5 centres the label, while 0 puts its edge on the node.
    return ui::Area::Around(extent * (0.5f - FractionOf(align)), extent);
}

void WorldText::AddTo(ui::DrawList& list, const ui::Paint& paint) const {
    list.AddText(paint, Layout(), {outline, outlineColor});
}

}  // namespace engine
