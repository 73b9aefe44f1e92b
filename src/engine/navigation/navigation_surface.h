#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// Gives its scene a navigation mesh, baked from the scene's solid colliders before any of its objects is created.
/// What can move is left out: all that is on or below a body, an agent or a `NavigationObstacle`.
class NavigationSurface final : public Component {
public:
    /// What is walked on, and what only stands in the way.
    LayerMask ground = LayerMask::Everything();
    LayerMask obstacles;
    float agentRadius = 0.5F;
    float agentHeight = 2;
    float stepHeight = 0.4F;
    float maxSlope = 45;
    /// The mesh's grain. Half the size takes four times as long to bake.
    float cellSize = 0.25F;
    ENGINE_FIELDS(NavigationSurface, ground, obstacles, agentRadius, agentHeight, stepHeight, maxSlope, cellSize)
};

}  // namespace engine
