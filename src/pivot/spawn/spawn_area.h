#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "pivot/spawn/spawn_methods.h"

namespace Tarvenhold::Pivot {

/// A box or a circle around its own object.
class AreaSpawner final : public engine::Component, public SpawnMethodCtrl {
public:
    using SpawnMethodCtrl::GetPoint;
    engine::Vec3 GetPoint(float areaY) const;
};

/// Hands out points from its spawners in turn, all at its own height.
class SpawnArea final : public engine::Component {
public:
    void Init();
    /// The origin when there are no spawners.
    engine::Vec3 GetPoint();

private:
    std::size_t nextSpawnAreaIndex = 0;

    std::vector<engine::Handle<AreaSpawner>> spawners;
    ENGINE_FIELDS(SpawnArea, spawners)
};

/// A stage's spawn areas, by the ids that its spawn entries use.
class StageSpawnerCtrl final : public engine::Component {
public:
    struct IdToSpawnArea {
        int id = 0;
        engine::Handle<SpawnArea> spawnArea;
        ENGINE_FIELDS(IdToSpawnArea, id, spawnArea)
    };

    void Init();
    /// Empty for an id that is not listed.
    engine::Handle<SpawnArea> TryGetSpawnAreaById(int id) const;

private:
    std::vector<IdToSpawnArea> areas;
    ENGINE_FIELDS(StageSpawnerCtrl, areas)
};

}  // namespace Tarvenhold::Pivot
