#pragma once

#include "engine/render/shapes/solid.h"

namespace engine {

struct Shape;

/// The solid that a shape describes, tapered and roughened, in the shape's own space. It is empty for a group.
/// Throws when the shape is not exactly one thing.
Solid SolidOf(const Shape& shape, int sides);

}  // namespace engine
