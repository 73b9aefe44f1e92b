#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine::ui {

/// RGBA pixels with premultiplied alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<glm::u8vec4> pixels;
};

/// Where a picture lies in the atlas.
struct Tile {
    Vec2 bottomLeft{};
    Vec2 topRight{};
    float page = 0;

    /// The texture coordinate of a point of the picture; (0, 0) is its bottom left corner.
    Vec3 At(Vec2 fraction) const { return {bottomLeft + (topRight - bottomLeft) * fraction, page}; }
};

/// Packs every sprite and glyph into the pages of one texture, so that any mix of them draws in one call.
/// Pictures enter when they are first drawn: a run with no display packs none.
class Atlas {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kMipLevels = 4;
    static constexpr int kLargestPicture = 1024;

    /// A picture with its margin. Its place and size halve evenly down to the last mip level.
    struct Patch {
        int page = 0;
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    static Atlas& Shared();
    Atlas();

    /// Throws when the picture is empty or has a side above kLargestPicture.
    Tile Add(const Bitmap& picture);
    const Tile& White() const { return white; }

    /// Everything added so far, in order.
    std::span<const Patch> Patches() const { return patches; }
    int PageCount() const { return shelves.back().page + 1; }

private:
    struct Shelf {
        int page, y, height, used;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<Shelf> shelves;
    std::vector<Patch> patches;
    Tile white;
};

/// The next mip level of a bitmap with even sides.
Bitmap Halved(const Bitmap& bitmap);

}  // namespace engine::ui
