#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {

struct Shape;

/// One of the copies that a shape's repeats, scatter and mirror make of it.
struct Placement {
    /// Into the space of the shape's parent.
    Mat4 matrix{1};
    /// Chooses among the shape's colours.
    int variant = 0;
    bool mirrored = false;
};

std::vector<Placement> Placements(const Shape& shape);

}  // namespace engine
