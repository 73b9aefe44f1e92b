#pragma once

#include "engine/core/handle.h"
#include "engine/navigation/navigation_mesh.h"

namespace engine {

class NavigationObstacle;
class Node;

/// The current scene's mesh, baked as the scene is prepared, and the enabled obstacles.
class NavigationWorld final : public Tracked {
public:
    NavigationWorld();

    /// Null in a scene without one.
    const NavigationMesh* Mesh() const { return current; }

    std::vector<const NavigationObstacle*> obstacles;

private:
    void Prepare(const Node& scene);

    const NavigationMesh* current = nullptr;
    /// The last bake is kept, because a play scene is loaded again and again.
    std::unique_ptr<NavigationMesh> baked;
    const Node* bakedScene = nullptr;
};

}  // namespace engine
