#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/core/ordered_map.h"
#include "model/enums.h"
#include "model/targets/object_tier.h"

namespace Tarvenhold::Pivot {

class SpawnArea;
class StageEdibleObject;

/// How one kind spawns in the current stage.
struct SpawnData {
    using KeyItemCounts = engine::OrderedMap<KeyItemType, int>;

    ObjectTier objTier;
    /// How many may be eaten or alive in all; 0 for no limit.
    int limit = 0;
    int lifeTime = 0;
    int maxCountOnLevel = 0;
    bool noRespawn = false;
    int spawnerID = 0;
    engine::Handle<StageEdibleObject> prefab;
    engine::Handle<SpawnArea> spawnArea;
    /// Shared by all copies of the record.
    std::shared_ptr<KeyItemCounts> remainingKeyItems = std::make_shared<KeyItemCounts>();
};

struct EnemiesAvgStats {
    float avgHealth = 0;
    float avgExp = 0;
};

/// The current stage's kinds below, at and above the player's tier.
struct AvgExpStats {
    EnemiesAvgStats lowTier;
    EnemiesAvgStats mediumTier;
    EnemiesAvgStats highTier;
};

}  // namespace Tarvenhold::Pivot
