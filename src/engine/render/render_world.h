#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/render/frustum.h"
#include "engine/render/material.h"

namespace engine {

class Camera;
class DrawQueue;
class Light;
class Renderer;
class Silhouette;

/// The enabled cameras, lights and renderers. It keeps track of what is in view, and needs no display.
class RenderWorld : public Tracked {
public:
    RenderWorld();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// Fills the queue with what the camera sees.
    void Collect(const Camera& camera, DrawQueue& queue);

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Silhouette*> silhouettes;
    const Material plainMaterial;

private:
    struct Sorted {
        const Renderer* renderer;
        float depth;
    };

    struct Silhouetted {
        Renderer* renderer;
        Vec3 color;
    };

    void UpdateVisibility();
    /// Marks the renderers below each silhouette, which are then collected apart from the rest.
    void FindSilhouetted();

    std::vector<Renderer*> renderers;
    std::vector<Renderer*> below;
    std::vector<Silhouetted> silhouetted;
    std::vector<Frustum> frustums;
    std::vector<std::pair<Handle<Renderer>, bool>> changes;
    std::vector<Sorted> sorted;
};

}  // namespace engine
