/*
 * Packs pictures into atlas pages, in rows called shelves. Add pads a picture, takes room on a
 * shelf, and keeps the padded pixels as a patch, while the tile it returns leaves the margin out.
 * Nothing here touches the graphics card: the batcher uploads the patches later and uses Halved
 * for their smaller mip levels.
 */
#include "engine/ui/draw/atlas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/statics.h"

namespace engine::ui {
namespace {

// Four levels halve three times, so places and sizes are multiples of 8, which end as whole
// pixels.
constexpr int kGrid = 1 << (Atlas::kMipLevels - 1);
constexpr int kMargin = kGrid / 2;

int WithMargin(int length) {
    // Rounds up to the grid: a length of 10 gives (10 + 8 + 7) / 8 = 3 cells, so 24 pixels.
    return (length + 2 * kMargin + kGrid - 1) / kGrid * kGrid;
}

/// Repeats the edge pixels outwards, so that filtering never reaches a neighbour.
Bitmap WithMargin(const Bitmap& picture) {
    Bitmap padded{WithMargin(picture.width), WithMargin(picture.height)};
    padded.pixels.reserve(padded.width * padded.height);
    for (int y = 0; y < padded.height; ++y) {
        const int row = std::clamp(y - kMargin, 0, picture.height - 1) * picture.width;
        for (int x = 0; x < padded.width; ++x) {
            padded.pixels.push_back(picture.pixels[row + std::clamp(x - kMargin, 0, picture.width - 1)]);
        }
    }
    return padded;
}

}  // namespace

Atlas& Atlas::Shared() {
    return Static<Atlas>();
}

Atlas::Atlas() {
    // This first patch also makes the first shelf, without which PageCount would read the back of
    // an empty vector.
    white = Add({1, 1, {glm::u8vec4(255)}});
}

Tile Atlas::Add(const Bitmap& picture) {
    if (picture.pixels.empty() || std::max(picture.width, picture.height) > kLargestPicture) {
        throw std::invalid_argument("a picture is empty or too large for the atlas");
    }
    Bitmap padded = WithMargin(picture);
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    const Patch& patch = patches.emplace_back(Patch{shelf.page, shelf.used, shelf.y, std::move(padded)});
    shelf.used += patch.bitmap.width;

    const Vec2 topLeft(patch.x + kMargin, patch.y + kMargin);
    // Rows are stored from the top, so the bottom edge has the larger v.
    return {(topLeft + Vec2(0, picture.height)) / float{kPageSize},
            (topLeft + Vec2(picture.width, 0)) / float{kPageSize}, static_cast<float>(patch.page)};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
        // A shelf also turns down pictures below two thirds of its height, which would waste room:
        // one of 40 takes 32 but not 24.
        const bool snug = height <= shelf.height && height * 3 >= shelf.height * 2;
        if (snug && shelf.used + width <= kPageSize) return shelf;
    }
    Shelf next{0, 0, height, 0};
    if (!shelves.empty()) next = {shelves.back().page, shelves.back().y + shelves.back().height, height, 0};
    if (next.y + height > kPageSize) next = {next.page + 1, 0, height, 0};
    return shelves.emplace_back(next);
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half{bitmap.width / 2, bitmap.height / 2};
    half.pixels.reserve(half.width * half.height);
    const auto at = [&](int x, int y) { return glm::ivec4(bitmap.pixels[y * bitmap.width + x]); };
    for (int y = 0; y < bitmap.height; y += 2) {
        for (int x = 0; x < bitmap.width; x += 2) {
            // Adding 2 before dividing by 4 rounds to the nearest value instead of down.
            half.pixels.emplace_back((at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1) + 2) / 4);
        }
    }
    return half;
}

}  // namespace engine::ui
