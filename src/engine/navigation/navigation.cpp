#include "engine/navigation/navigation.h"

#include "engine/core/statics.h"
#include "engine/navigation/navigation_world.h"

namespace engine::Navigation {

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) {
    const NavigationMesh* mesh = Static<NavigationWorld>().Mesh();
    const auto place = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    return place ? std::optional(place->point) : std::nullopt;
}

}  // namespace engine::Navigation
