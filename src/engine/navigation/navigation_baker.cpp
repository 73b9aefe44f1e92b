#include "engine/navigation/navigation_baker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_obstacle.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

constexpr float kCellHeight = 0.05F;
constexpr float kFinestCell = 0.05F;
constexpr float kMostCells = 16e6F;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh cannot be baked: try a larger cellSize");
}

/// Recast's steps, from the scene's colliders to a Detour tile.
class Baker {
public:
    explicit Baker(const NavigationSurface& surface)
        : surface(surface),
          cell(std::max(surface.cellSize, kFinestCell)),
          headroom(CeilToInt(surface.agentHeight / kCellHeight)),
          climb(FloorToInt(surface.stepHeight / kCellHeight)) {}

    std::vector<unsigned char> Bake(const Node& scene) {
        Collect(scene);
        if (ground.empty()) return {};
        FillHeightfield();
        BuildPolygons();
        return polygons.npolys > 0 ? BuildTile() : std::vector<unsigned char>();
    }

private:
    void Collect(const Node& node);
    void FillHeightfield();
    void AddColumns(ColliderShape shape, bool walkable);
    void BuildPolygons();
    std::vector<unsigned char> BuildTile();

    const NavigationSurface& surface;
    const float cell;
    /// Both in cells.
    const int headroom;
    const int climb;
    std::vector<ColliderShape> ground;
    std::vector<ColliderShape> obstacles;

    rcContext context{false};
    rcHeightfield field;
    rcPolyMesh polygons;
    std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail{rcAllocPolyMeshDetail(),
                                                                          rcFreePolyMeshDetail};
};

void Baker::Collect(const Node& node) {
    if (!node.IsActive() || node.GetComponent<RigidBody>() || node.GetComponent<NavigationAgent>() ||
        node.GetComponent<NavigationObstacle>()) {
        return;
    }
    for (const Component* component : node.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component);
        if (!collider || !collider->IsEnabled() || collider->IsTrigger()) continue;
        if (surface.obstacles.Contains(node.Layer())) {
            obstacles.push_back(collider->WorldShape());
        } else if (surface.ground.Contains(node.Layer())) {
            ground.push_back(collider->WorldShape());
        }
    }
    for (const Node* child : node.Children()) Collect(*child);
}

void Baker::FillHeightfield() {
    Bounds bounds = ground.front().WorldBounds();
    for (const ColliderShape& shape : ground) {
        bounds.Encapsulate(shape.WorldBounds().Min());
        bounds.Encapsulate(shape.WorldBounds().Max());
    }
    Require(bounds.Size().x * bounds.Size().z / (cell * cell) < kMostCells);

    Vec3 min = bounds.Min();
    const Vec3 max = bounds.Max() + kUp * surface.agentHeight;
    min.y = (std::floor(min.y / kCellHeight) - 1) * kCellHeight;  // so that a floor at a round height keeps it
    Require(rcCreateHeightfield(&context, field, CeilToInt(bounds.Size().x / cell), CeilToInt(bounds.Size().z / cell),
                                &min.x, &max.x, cell, kCellHeight));

    // Ground first: where two columns merge, Recast lets the later one say whether the top is walkable.
    for (const ColliderShape& shape : ground) AddColumns(shape, true);
    for (const ColliderShape& shape : obstacles) AddColumns(shape, false);
    rcFilterLedgeSpans(&context, headroom, climb, field);
    rcFilterWalkableLowHeightSpans(&context, headroom, field);
}

/// Solid columns, where triangles would leave a walkable floor inside every tall obstacle.
void Baker::AddColumns(ColliderShape shape, bool walkable) {
    // A thin fence or pole must not slip between the cells' centres.
    const float thinnest = cell * 0.75F;
    if (!walkable && shape.kind == ColliderShape::Kind::Box) shape.halfCore = glm::max(shape.halfCore, thinnest);
    if (!walkable && shape.kind != ColliderShape::Kind::Box) shape.radius = std::max(shape.radius, thinnest);

    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    const Vec3 min = shape.WorldBounds().Min() - kUp;
    const Vec3 max = shape.WorldBounds().Max() + kUp;
    const auto cellOf = [&](float offset, int count) { return Clamp(FloorToInt(offset / cell), 0, count - 1); };
    const auto levelOf = [&](float y) {
        return Clamp(RoundToInt((y - origin.y) / kCellHeight), 0, RC_SPAN_MAX_HEIGHT);
    };
    const float leastUp = std::cos(surface.maxSlope * kDegreesToRadians);
    const int lastX = cellOf(max.x - origin.x, field.width);
    const int lastZ = cellOf(max.z - origin.z, field.height);

    for (int z = cellOf(min.z - origin.z, field.height); z <= lastZ; ++z) {
        for (int x = cellOf(min.x - origin.x, field.width); x <= lastX; ++x) {
            const Vec3 column = Flat(origin) + Vec3(x + 0.5F, 0, z + 0.5F) * cell;
            const auto top = shape.Cast({column + kUp * max.y, kDown});
            const auto bottom = top ? shape.Cast({column + kUp * min.y, kUp}) : std::nullopt;
            if (!bottom) continue;
            const int high = std::max(levelOf(max.y - top->distance), 1);
            const int low = std::min(levelOf(min.y + bottom->distance), high - 1);
            const auto area = walkable && top->normal.y >= leastUp ? RC_WALKABLE_AREA : RC_NULL_AREA;
            Require(rcAddSpan(&context, field, x, z, low, high, area, climb));
        }
    }
}

void Baker::BuildPolygons() {
    constexpr int kSmallestIsland = 16;
    constexpr int kSmallestRegion = 400;
    // In cells. A looser outline bends a wall's edge as it nears a corner, and leaves a step where a gate's obstacle
    // meets it.
    constexpr float kEdgeError = 0.5F;
    constexpr int kLongestEdge = 64;
    constexpr float kCellsPerHeightSample = 6;

    rcCompactHeightfield open;
    rcContourSet contours;
    Require(rcBuildCompactHeightfield(&context, headroom, climb, field, open) &&
            rcErodeWalkableArea(&context, CeilToInt(surface.agentRadius / cell), open) &&
            rcBuildRegionsMonotone(&context, open, 0, kSmallestIsland, kSmallestRegion) &&
            rcBuildContours(&context, open, kEdgeError, kLongestEdge, contours));
    if (contours.nconts == 0) return;
    Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons) &&
            rcBuildPolyMeshDetail(&context, polygons, open, cell * kCellsPerHeightSample, kCellHeight, *detail));

    // Recast lifts the detail mesh by one cell, which would make agents hover.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= kCellHeight;
    std::fill_n(polygons.flags, polygons.npolys, 1);
}

std::vector<unsigned char> Baker::BuildTile() {
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyFlags = polygons.flags;
    tile.polyAreas = polygons.areas;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = detail->meshes;
    tile.detailVerts = detail->verts;
    tile.detailVertsCount = detail->nverts;
    tile.detailTris = detail->tris;
    tile.detailTriCount = detail->ntris;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.walkableHeight = surface.agentHeight;
    tile.walkableRadius = surface.agentRadius;
    tile.walkableClimb = surface.stepHeight;
    tile.cs = cell;
    tile.ch = kCellHeight;
    tile.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &bytes, &size));
    const std::unique_ptr<void, void (*)(void*)> owner(bytes, dtFree);
    return {bytes, bytes + size};
}

}  // namespace

std::vector<unsigned char> BakeNavigationTile(const Node& scene, const NavigationSurface& surface) {
    return Baker(surface).Bake(scene);
}

}  // namespace engine
