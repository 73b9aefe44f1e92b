/*
 * Fetches the current scene's mesh anew on each call and hands the question to it, so that a scene
 * without a mesh gives nothing.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/statics.h"
#include "engine/navigation/navigation_world.h"

namespace engine::Navigation {

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) {
    const NavigationMesh* mesh = Static<NavigationWorld>().Mesh();
    const auto place = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    return place ? std::optional(place->point) : std::nullopt;
}

std::optional<Vec3> FirstTurn(Vec3 from, Vec3 goal, float maxDistance) {
    const NavigationMesh* mesh = Static<NavigationWorld>().Mesh();
    if (!mesh) return std::nullopt;
    const auto start = mesh->Nearest(from, maxDistance);
    // Both ends must first be snapped, since the search runs between polygons, not bare points.
    const auto end = start ? mesh->Nearest(goal, maxDistance) : std::nullopt;
    return end ? mesh->FirstTurn(*start, *end) : std::nullopt;
}

}  // namespace engine::Navigation
