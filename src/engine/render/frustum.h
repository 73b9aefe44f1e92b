#pragma once

#include <array>

#include "engine/math/math.h"

namespace engine {

/// The six planes around what a camera sees.
class Frustum {
public:
    /// One that holds everything.
    Frustum() = default;
    explicit Frustum(const Mat4& toClipSpace);

    /// May say yes to a box that is just beyond a corner.
    bool Intersects(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes{};
};

}  // namespace engine
