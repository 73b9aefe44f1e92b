#pragma once

#include <optional>

#include "engine/math/math.h"

/// Questions to the current scene's navigation mesh, which a `NavigationSurface` in the scene describes.
namespace engine::Navigation {

/// Nothing when the mesh comes no nearer than `maxDistance`, or the scene has none.
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);

/// Which way to set off along the shortest way over the mesh from `from` to `goal`: where that way first turns, or the
/// goal's place on the mesh. Nothing when either lies farther than `maxDistance` from the mesh, or no way joins them.
std::optional<Vec3> FirstTurn(Vec3 from, Vec3 goal, float maxDistance);

}  // namespace engine::Navigation
