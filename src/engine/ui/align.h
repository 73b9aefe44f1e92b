#pragma once

#include "engine/core/enum.h"
#include "engine/math/math.h"

namespace engine::ui {

/// One of the nine points of a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The point as a fraction of the rectangle, from its bottom left corner.
inline Vec2 FractionOf(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

}  // namespace engine::ui
