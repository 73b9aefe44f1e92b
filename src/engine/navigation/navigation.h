#pragma once

#include <optional>

#include "engine/math/math.h"

/// Questions to the current scene's navigation mesh, which a `NavigationSurface` in the scene describes.
namespace engine::Navigation {

/// Nothing when the mesh comes no nearer than `maxDistance`, or the scene has none.
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);

}  // namespace engine::Navigation
