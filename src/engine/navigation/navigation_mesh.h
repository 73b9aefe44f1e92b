#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// A point on the mesh, and the polygon that it lies in.
struct MeshPlace {
    std::uint32_t polygon = 0;
    Vec3 point;
};

/// A baked mesh, and the questions that Detour answers about it.
class NavigationMesh {
public:
    explicit NavigationMesh(std::vector<unsigned char> tile);
    ~NavigationMesh();

    std::optional<MeshPlace> Nearest(Vec3 point, float maxDistance) const;
    /// As near to the goal as one gets without leaving the mesh. For short ways only.
    MeshPlace Slide(const MeshPlace& from, Vec3 goal) const;
    /// Where the shortest way over the mesh first turns, or the goal when the way is straight. Nothing when no way
    /// joins them.
    std::optional<Vec3> FirstTurn(const MeshPlace& from, const MeshPlace& goal) const;

private:
    struct Detour;

    std::vector<unsigned char> tile;
    std::unique_ptr<Detour> detour;
};

}  // namespace engine
