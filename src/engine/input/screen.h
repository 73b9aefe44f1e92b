#pragma once

#include "engine/math/math.h"

namespace engine {

/// The size of the picture in pixels: 540 by 960 until a window says otherwise.
/// Screen positions are in these pixels, from the bottom left corner, y up.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    /// Sizes below one pixel count as one.
    static void Resize(int width, int height);
};

}  // namespace engine
