#pragma once

#include <optional>
#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "pivot/level/quad_shape_bounds.h"
#include "pivot/spawn/spawn_data.h"
#include "pivot/spawn/spawn_task.h"

namespace engine {
class Collider;
}

namespace Tarvenhold::Pivot {

class KeyItemSpawnTracker;
class PlayerCtrl;
class StageCtrl;
class VosselStagesSO;
struct EdiblePrefab;
struct OnEnemyEated;
struct Stage;

/// Keeps the current stage stocked with edibles, a few each frame.
class SpawnEnemiesPlanner final : public engine::Component {
public:
    using Edibles = std::vector<engine::Handle<StageEdibleObject>>;

    /// Empty outside the play scene.
    static engine::Handle<SpawnEnemiesPlanner> Instance();

    void InitAndRun();
    /// Replaces the table of kinds. Objects of kinds that it no longer lists live on.
    void SetLevelData(const StageCtrl& currStage, const Stage& stageData, const VosselStagesSO& stagesSO,
                      int chapterIndex, int stageIndex, const QuadShapeBounds& visibleQuad);
    void AddSpawnTask(const SpawnTask& task);
    /// A task in progress stops where it is.
    void ClearAllSpawnTasks();
    /// Despawns what has outlived its stages.
    void CleanupOldEnemies(int stageIndex);
    /// Moves survivors that are far from the player into the new stage's areas.
    void DistributeOldEnemies();
    void ReleaseResources();

    int GetEnemiesOnSceneByType(int prefabID) const;
    AvgExpStats GetEnemiesAvgExpStats() const;
    const Edibles& StageObjects() const { return stageObjects; }

private:
    void OnCreate() override;
    void LateUpdate() override { frameDelayCounter = 0; }

    SpawnData NewSpawnData(const EdiblePrefab& entry, const VosselStagesSO& stagesSO, int chapterIndex) const;
    engine::Routine SpawnLoop();
    engine::Routine RunTask(SpawnTask task, SpawnData data, int count);
    int AllowedCount(const SpawnTask& task, const SpawnData& data) const;
    void SpawnEnemy(const SpawnData& data, engine::Vec3 position, bool allowDistribute);
    void AssignKeyItems(const SpawnData& data, StageEdibleObject& enemy) const;

    std::optional<engine::Vec3> TryGetSpawnPoint(SpawnArea& area, float radius, int attempts, SpawnRules rule);
    bool CanSpawnOnPos(engine::Vec3 position, float radius);
    bool IsInViewOrNearPlayer(engine::Vec3 position) const;

    void AddToList(StageEdibleObject& enemy);
    void RemoveFromList(StageEdibleObject& enemy);
    void CountEaten(const OnEnemyEated& eaten);

    int currStageIndex = 0;
    /// Items placed in this frame.
    int frameDelayCounter = 0;
    float noSpawnRadius = 0;
    QuadShapeBounds camVisibleQuad;
    engine::Handle<PlayerCtrl> player;
    engine::Handle<KeyItemSpawnTracker> keyItemSpawnTracker;
    std::vector<engine::Collider*> collidersBuffer;
    std::vector<SpawnTask> spawnQueue;
    engine::OrderedMap<int, SpawnData> idToSpawnData;
    engine::OrderedMap<int, Edibles> sceneEnemiesInfo;
    Edibles stageObjects;
    Edibles enemiesWithStatReward;

    engine::LayerMask spawnObstaclesLayerMask;
    int findSpawnPosAttempts = 10;
    int findDistributionPosAttempts = 2;
    int overlapSphereBuffer = 10;
    /// Asks again for the items that found no place.
    bool reEnqueueTasks = false;
    int spawnItemsPerFrame = 1;
    bool enableInfoLog = false;
    ENGINE_FIELDS(SpawnEnemiesPlanner, spawnObstaclesLayerMask, findSpawnPosAttempts, findDistributionPosAttempts,
                  overlapSphereBuffer, reEnqueueTasks, spawnItemsPerFrame, enableInfoLog)
};

}  // namespace Tarvenhold::Pivot
