#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Tarvenhold::Pivot {

/// Keeps the creature from coming back beside a hunter that would have it again at once. The spawn point serves
/// while no hunter watches it; else the nearest open place, in plain reach from the spawn point, that none watches.
class SafeRespawn final : public engine::Component {
public:
    /// Where to come back to instead of `spawnPoint`; `spawnPoint` itself when no place is clear.
    engine::Vec3 Place(engine::Vec3 spawnPoint) const;

private:
    struct Hunter {
        engine::Vec3 position;
        float reach = 0;
    };

    std::vector<Hunter> HuntersAround(engine::Vec3 spawnPoint) const;
    bool IsWatched(engine::Vec3 place, const std::vector<Hunter>& hunters) const;
    bool IsOpen(engine::Vec3 spawnPoint, engine::Vec3 place) const;

    engine::LayerMask hunterLayers;
    engine::LayerMask groundLayers;
    engine::LayerMask obstacleLayers;
    /// The creature's body, which must come back clear of every obstacle; without it only its middle is kept clear.
    engine::Handle<engine::SphereCollider> body;
    /// Kept between a hunter's reach and the creature, in metres.
    float margin = 2;
    /// How far from the spawn point the creature may come back.
    float searchRadius = 24;
    /// Between the rings of places tried.
    float ringStep = 2;
    ENGINE_FIELDS(SafeRespawn, hunterLayers, groundLayers, obstacleLayers, body, margin, searchRadius, ringStep)
};

}  // namespace Tarvenhold::Pivot
