/*
 * Measures and draws a label through two separate layouts, so that measuring at one width does not
 * discard the layout drawn at another.
 */
#include "engine/ui/text.h"

#include "engine/ui/draw/draw_list.h"

namespace engine::ui {

Vec2 Text::PreferredSize(float width) {
    const Vec2 rim(padding.x + padding.z, padding.y + padding.w);
    // A free width of 0 would turn negative here; 0 means no limit.
    measured.Set(text, Style(), {std::max(width - rim.x, 0.0f), 0});
    return measured.Size() + rim;
}

void Text::Draw(DrawList& list, const Paint& paint, const Area& area) {
    if (color.a <= 0) return;
    Color rim = outlineColor * paint.color;
    rim.a = outlineColor.a;
    list.AddText(LayOut({paint.transform, paint.color * color, paint.grey}, area), drawn, {outline, rim});
}

void Text::DrawShadow(DrawList& list, const Paint& paint, const Area& area) {
    list.AddSilhouette(LayOut(paint, area), drawn, outline);
}

Paint Text::LayOut(Paint paint, const Area& area) {
    const Area box = area.Inset(padding);
    drawn.Set(text, Style(), glm::max(box.Size(), Vec2(0)));
    // Glyphs are placed from the middle of the padded box.
    paint.transform[3] = paint.transform * Vec4(box.Center(), 0, 1);
    return paint;
}

}  // namespace engine::ui
