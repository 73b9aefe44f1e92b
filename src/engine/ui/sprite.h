#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "engine/ui/draw/atlas.h"

namespace engine::ui {

/// A picture: every SVG or PNG file of the content. `data-slice="L T R B"` on an SVG's root gives it borders that keep
/// their size while its middle stretches.
class Sprite final : public Asset {
public:
    /// In the picture's own pixels, which are canvas units for its borders.
    Vec2 Size() const { return size; }
    /// Left, top, right, bottom.
    Vec4 Borders() const { return borders; }
    bool IsSliced() const { return borders != Vec4(0); }

    /// Reads the pixels on first use.
    const Tile& AtlasTile() const;

private:
    void OnLoaded() override;

    Vec2 size{};
    Vec4 borders{};
    mutable std::optional<Tile> tile;
};

}  // namespace engine::ui
