#include "engine/navigation/navigation_baker.h"

#include <cstring>
#include <map>
#include <optional>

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

/// Where the outline follows the cells round a wall's end, it can leave a tooth: a corner a cell or two across that
/// juts into the wall, between two corners that turn the other way. An agent pressed into a tooth is held there as in
/// any corner, though nothing its size stands in its way. Each tooth is cut off along the line between its
/// neighbours, which gives up a sliver of floor and never takes in any wall. A region's outline is only a piece of the
/// floor's, so the corners beyond a border between regions are looked up in the neighbour's outline.
class ToothCutter {
public:
    ToothCutter(rcContourSet& contours, int longestEdge) : contours(contours), longestEdge(longestEdge) {
        for (int c = 0; c < contours.nconts; ++c) {
            for (int i = 0; i < contours.conts[c].nverts; ++i) {
                const int* corner = At({c, i});
                byPlace[{corner[0], corner[2]}].push_back({c, i});
            }
        }
    }

    void Cut() {
        std::vector<std::vector<bool>> teeth(static_cast<std::size_t>(contours.nconts));
        for (int c = 0; c < contours.nconts; ++c) {
            for (int i = 0; i < contours.conts[c].nverts; ++i) teeth[c].push_back(IsTooth({c, i}));
        }
        for (int c = 0; c < contours.nconts; ++c) {
            rcContour& contour = contours.conts[c];
            int kept = 0;
            for (int i = 0; i < contour.nverts; ++i) {
                if (teeth[c][i]) continue;
                std::memmove(contour.verts + kept * 4, contour.verts + i * 4, 4 * sizeof(int));
                ++kept;
            }
            contour.nverts = kept;
        }
    }

private:
    struct Ref {
        int contour;
        int index;
    };

    const int* At(Ref ref) const { return contours.conts[ref.contour].verts + ref.index * 4; }
    Ref Step(Ref ref, int by) const {
        const int count = contours.conts[ref.contour].nverts;
        return {ref.contour, (ref.index + by + count) % count};
    }
    /// The region across the edge that starts at the corner, or 0 for a wall.
    int Across(Ref ref) const { return At(ref)[3] & RC_CONTOUR_REG_MASK; }
    unsigned short Region(Ref ref) const { return contours.conts[ref.contour].reg; }

    /// The same place on the outline of the region across the edge that starts (or, going back, ends) there.
    std::optional<Ref> Beyond(Ref ref, int region, bool forwards) const {
        const int* corner = At(ref);
        const auto found = byPlace.find({corner[0], corner[2]});
        if (found == byPlace.end()) return std::nullopt;
        for (const Ref other : found->second) {
            if (Region(other) != region) continue;
            // Forwards, the other outline comes in from this region and goes on along a wall; backwards the reverse.
            const bool fits = forwards ? Across(Step(other, -1)) == Region(ref) && Across(other) == 0
                                       : Across(other) == Region(ref) && Across(Step(other, -1)) == 0;
            if (fits) return other;
        }
        return std::nullopt;
    }
    /// The corners before and after this one along the walls, whichever region's outline they are on.
    std::optional<Ref> Next(Ref ref) const {
        if (const int region = Across(ref); region != 0) {
            const auto there = Beyond(ref, region, true);
            return there ? std::optional(Step(*there, 1)) : std::nullopt;
        }
        return Step(ref, 1);
    }
    std::optional<Ref> Previous(Ref ref) const {
        if (const int region = Across(Step(ref, -1)); region != 0) {
            const auto there = Beyond(ref, region, false);
            return there ? std::optional(Step(*there, -1)) : std::nullopt;
        }
        return Step(ref, -1);
    }

    /// 1 where the outline turns towards the floor's side, -1 where it turns away, and 0 where it goes straight on.
    static int Turn(const int* a, const int* v, const int* b, bool floorOnLeft) {
        const long long cross =
            static_cast<long long>(v[0] - a[0]) * (b[2] - v[2]) - static_cast<long long>(v[2] - a[2]) * (b[0] - v[0]);
        if (cross == 0) return 0;
        return (cross > 0) == floorOnLeft ? 1 : -1;
    }
    bool IsShort(const int* a, const int* b) const {
        const int dx = a[0] - b[0];
        const int dz = a[2] - b[2];
        return dx * dx + dz * dz <= longestEdge * longestEdge;
    }
    bool FloorOnLeft(int contour) const {
        const rcContour& outline = contours.conts[contour];
        long long area = 0;
        for (int i = 0; i < outline.nverts; ++i) {
            const int* a = outline.verts + i * 4;
            const int* b = outline.verts + ((i + 1) % outline.nverts) * 4;
            area += static_cast<long long>(a[0]) * b[2] - static_cast<long long>(b[0]) * a[2];
        }
        return area > 0;
    }

    bool IsTooth(Ref v) const {
        if (contours.conts[v.contour].nverts < 4 || (At(v)[3] & RC_BORDER_VERTEX) != 0) return false;
        const Ref a = Step(v, -1);
        const Ref b = Step(v, 1);
        if (Across(a) != 0 || Across(v) != 0 || !IsShort(At(a), At(v)) || !IsShort(At(v), At(b))) return false;
        const bool left = FloorOnLeft(v.contour);
        const std::optional<Ref> beforeA = Previous(a);
        const std::optional<Ref> afterB = Next(b);
        return beforeA && afterB && Turn(At(a), At(v), At(b), left) > 0 && Turn(At(*beforeA), At(a), At(v), left) < 0 &&
               Turn(At(v), At(b), At(*afterB), left) < 0;
    }

    rcContourSet& contours;
    const int longestEdge;
    std::map<std::pair<int, int>, std::vector<Ref>> byPlace;
};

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
    ToothCutter(contours, CeilToInt(surface.agentRadius / cell)).Cut();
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
