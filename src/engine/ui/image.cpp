/*
 * Draws a sprite or a plain tile as nine slices, a whole picture or a round sector. Draw
 * multiplies its colour into the paint and then takes the same path as DrawShadow, which uses the
 * paint's colour untouched, so both have the same outline. The fill is a fraction of the area, cut
 * from the side that fillFrom names.
 */
#include "engine/ui/image.h"

#include "engine/ui/draw/draw_list.h"
#include "engine/ui/sprite.h"

namespace engine::ui {
namespace {

Area PartOf(const Area& area, const Area& part) {
    return {area.At(part.min), area.At(part.max)};
}

/// The factor, at most 1, by which two opposite borders fit a side.
float Squeeze(float borders, float side) {
    return borders > side ? side / borders : 1;
}

}  // namespace

void Image::SetSprite(Handle<Sprite> value) {
    sprite = value;
    // Separates a sprite that was set to null, which hides the image, from one that was never set,
    // which draws the white tile.
    blank = !value;
}

void Image::Draw(DrawList& list, const Paint& paint, const Area& area) {
    DrawShadow(list, {paint.transform, paint.color * color, paint.grey}, area);
}

void Image::DrawShadow(DrawList& list, const Paint& paint, const Area& area) {
    if (blank || fill <= 0 || paint.color.a <= 0 || area.IsEmpty()) return;
    if (sprite && sprite->IsSliced() && !FillsRound()) {
        DrawSliced(list, paint, area);
    } else {
        DrawWhole(list, paint, area);
    }
}

void Image::DrawSliced(DrawList& list, const Paint& paint, const Area& area) const {
    // Corners shrink evenly to fit the whole. A partly filled bar keeps both its round ends, and squeezes them last.
    Vec4 edges = sprite->Borders() * sliceScale;
    // One factor for all four edges keeps the corners' proportions: borders of 30 and 30 on a side
    // of 40 are scaled by 2/3 to 20 each, and so are the other two if they fit.
    edges *= std::min(Squeeze(edges.x + edges.z, area.Size().x), Squeeze(edges.y + edges.w, area.Size().y));
    const Area filled = PartOf(area, FilledPart());
    // Here each direction is squeezed on its own: if the fill leaves 20 of those 40, the left and
    // right edges shrink to 10 while top and bottom keep their size.
    const Vec2 squeeze(Squeeze(edges.x + edges.z, filled.Size().x), Squeeze(edges.y + edges.w, filled.Size().y));
    list.AddSliced(paint, filled, sprite->AtlasTile(), sprite->Borders() / Vec4(sprite->Size(), sprite->Size()),
                   edges * Vec4(squeeze, squeeze));
}

void Image::DrawWhole(DrawList& list, const Paint& paint, const Area& area) const {
    const Tile& tile = sprite ? sprite->AtlasTile() : Atlas::Shared().White();
    Area shown = area;
    if (sprite && !stretch) {
        const Vec2 ratio = area.Size() / sprite->Size();
        // The smaller ratio fits the whole sprite: 100 by 50 in an area of 200 by 200 is shown at
        // 200 by 100, centred.
        shown = Area::Around(area.Center(), sprite->Size() * std::min(ratio.x, ratio.y));
    }
    if (FillsRound()) {
        list.AddSector(paint, shown, tile, fillFrom == FillFrom::Clockwise ? fill : -fill);
    } else {
        list.AddPicture(paint, PartOf(shown, FilledPart()), tile, FilledPart());
    }
}

Area Image::FilledPart() const {
    switch (fillFrom) {
        case FillFrom::Right: return {{1 - fill, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, fill}};
        case FillFrom::Top: return {{0, 1 - fill}, {1, 1}};
        // Serves Left; the round fills go to AddSector and do not get here.
        default: return {{0, 0}, {fill, 1}};
    }
}

}  // namespace engine::ui
