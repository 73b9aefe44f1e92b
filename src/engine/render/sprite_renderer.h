#pragma once

#include "engine/render/flat_renderer.h"

namespace engine {
namespace ui {
class Sprite;
}

/// A picture in the world, centred on its node.
class SpriteRenderer final : public FlatRenderer {
public:
    ui::Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Handle<ui::Sprite> value) { sprite = value; }

private:
    ui::Area LocalArea() const override;
    void AddTo(ui::DrawList& list, const ui::Paint& paint) const override;

    Handle<ui::Sprite> sprite;
    /// In metres, whichever picture it shows.
    Vec2 size{1};
    ENGINE_FIELDS(SpriteRenderer, sprite, size)
};

}  // namespace engine
