/*
 * Draws the sprite's atlas tile over a rectangle centred on the node's origin, or nothing while no
 * sprite is set.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/ui/draw/draw_list.h"
#include "engine/ui/sprite.h"

namespace engine {

ui::Area SpriteRenderer::LocalArea() const {
    return ui::Area::Around(Vec2(0), size);
}

void SpriteRenderer::AddTo(ui::DrawList& list, const ui::Paint& paint) const {
    if (sprite) list.AddPicture(paint, LocalArea(), sprite->AtlasTile());
}

}  // namespace engine
