/*
 * Keeps the navigation mesh of the scene being prepared. `Scenes::Preparing` calls `Prepare`,
 * which finds the scene's surface, bakes or reuses a mesh, and only then sets `current`, so every
 * early return leaves the scene without one.
 */
#include "engine/navigation/navigation_world.h"

#include "engine/core/log.h"
#include "engine/navigation/navigation_baker.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/scene/scenes.h"

namespace engine {

NavigationWorld::NavigationWorld() {
    Scenes::Preparing().Add(this, &NavigationWorld::Prepare);
}

void NavigationWorld::Prepare(const Node& scene) {
    current = nullptr;
    const auto* surface = scene.GetComponentInChildren<NavigationSurface>();
    if (!surface || !surface->IsEnabled()) return;

    // A failed bake leaves `bakedScene` as it was, so an empty scene is baked again at its next
    // preparation.
    if (bakedScene != &scene) {
        std::vector<unsigned char> tile = BakeNavigationTile(scene, *surface);
        if (tile.empty()) return Log::Warning("The scene {} has no ground to walk on", Scenes::Current());
        baked = std::make_unique<NavigationMesh>(std::move(tile));
        bakedScene = &scene;
    }
    current = baked.get();
}

}  // namespace engine
