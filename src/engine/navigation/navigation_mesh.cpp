/*
 * Wraps Detour's mesh and query round one baked tile. Places found by the nearest-point search or
 * by a slide carry their polygon, which later slides and path searches start from, so a place is
 * of use only with the mesh that gave it.
 */
#include "engine/navigation/navigation_mesh.h"

#include <array>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace engine {

struct NavigationMesh::Detour {
    // The query keeps a pointer to the mesh, so the two live and die together.
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter everywhere;
};

NavigationMesh::NavigationMesh(std::vector<unsigned char> bakedTile)
    : tile(std::move(bakedTile)), detour(std::make_unique<Detour>()) {
    // Enough for a way across a whole scene.
    constexpr int kSearchNodes = 2048;
    // With flags of 0 Detour reads the bytes in place and does not free them, so the vector must
    // stay unchanged for as long as the mesh is in use.
    if (dtStatusFailed(detour->mesh.init(tile.data(), static_cast<int>(tile.size()), 0)) ||
        dtStatusFailed(detour->query.init(&detour->mesh, kSearchNodes))) {
        throw std::runtime_error("The navigation mesh cannot be loaded");
    }
}

NavigationMesh::~NavigationMesh() = default;

std::optional<MeshPlace> NavigationMesh::Nearest(Vec3 point, float maxDistance) const {
    // Detour turns the search box into tile numbers without checking that they fit.
    constexpr float kFarthest = 1e5F;
    // Written as a negation so that NaN, which fails every comparison, is turned away too.
    if (!(Length(point) < kFarthest && maxDistance >= 0)) return std::nullopt;
    const Vec3 reach(std::min(maxDistance, kFarthest));

    MeshPlace found;
    detour->query.findNearestPoly(&point.x, &reach.x, &detour->everywhere, &found.polygon, &found.point.x);
    // The search covers a box, whose corners lie beyond the limit: with a limit of 5, a point 4
    // off along both x and z is inside the box but 5.66 away.
    if (found.polygon == 0 || Distance(point, found.point) > maxDistance) return std::nullopt;
    return found;
}

MeshPlace NavigationMesh::Slide(const MeshPlace& from, Vec3 goal) const {
    std::array<dtPolyRef, 64> crossed{};
    int count = 0;
    Vec3 reached;
    detour->query.moveAlongSurface(from.polygon, &from.point.x, &goal.x, &detour->everywhere, &reached.x,
                                   crossed.data(), &count, crossed.size());
    if (count == 0) return from;

    MeshPlace place{crossed[count - 1], reached};
    detour->query.closestPointOnPoly(place.polygon, &reached.x, &place.point.x, nullptr);  // for the height
    return place;
}

std::optional<Vec3> NavigationMesh::FirstTurn(const MeshPlace& from, const MeshPlace& goal) const {
    std::array<dtPolyRef, 256> polygons{};
    int count = 0;
    const dtStatus status = detour->query.findPath(from.polygon, goal.polygon, &from.point.x, &goal.point.x,
                                                   &detour->everywhere, polygons.data(), &count, polygons.size());
    // When the goal cannot be reached, Detour still succeeds with a way to the polygon nearest it,
    // marked as partial.
    if (dtStatusFailed(status) || dtStatusDetail(status, DT_PARTIAL_RESULT) || count == 0) return std::nullopt;

    // The start comes first, and a turn may lie where the start already is.
    constexpr float kSameSpot = 0.05F;
    constexpr int kCorners = 4;
    std::array<Vec3, kCorners> corners;
    int cornerCount = 0;
    detour->query.findStraightPath(&from.point.x, &goal.point.x, polygons.data(), count, &corners[0].x, nullptr,
                                   nullptr, &cornerCount, kCorners);
    for (int i = 0; i < cornerCount; ++i) {
        // Heights are left out, so a corner straight above or below the start is passed over as
        // well.
        if (Distance(Flat(corners[i]), Flat(from.point)) > kSameSpot) return corners[i];
    }
    return goal.point;
}

}  // namespace engine
