#include "engine/ui/sprite.h"

#include "engine/core/guard.h"
#include "engine/ui/draw/picture_file.h"

namespace engine::ui {
namespace {

/// Pixels in the atlas for each of an SVG's own: sharp on a screen of twice the reference size.
constexpr float kDensity = 2;

}  // namespace

void Sprite::OnLoaded() {
    const PictureMeasures measures = MeasurePicture(File());
    size = measures.size;
    borders = measures.borders;
}

const Tile& Sprite::AtlasTile() const {
    if (!tile) {
        Atlas& atlas = Atlas::Shared();
        const float density = std::min(kDensity, (Atlas::kLargestPicture - 1) / std::max(size.x, size.y));
        tile = atlas.White();
        Guard(this, [&] { tile = atlas.Add(LoadPicture(File(), glm::ceil(size * density))); });
    }
    return *tile;
}

}  // namespace engine::ui
