#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace Tarvenhold::Pivot {

class StageEnvObject;
class StageSpawnerCtrl;
struct Stage;

/// One instance of a stage template: its ground, spawn areas and environment objects.
class StageCtrl final : public engine::Component {
public:
    void Init(int index, engine::Handle<StageCtrl> prefab, const Stage& stage);
    /// Sinks the ground, then destroys or deactivates the instance.
    void Unload(bool destroy);

    /// A template answers for itself.
    const StageCtrl& MyPrefab() const { return myPrefabReference ? *myPrefabReference : *this; }
    bool EqualsWithEnv(const StageCtrl* other) const;
    engine::Vec3 PlayerSpawnPoint() const;
    engine::Handle<StageSpawnerCtrl> Spawner() const { return spawnCtrl; }
    const std::vector<engine::Handle<StageEnvObject>>& EnvObjects() const { return envObjects; }
    const Stage* StageData() const { return stageData; }
    int StageIndex() const { return stageIndex; }

private:
    void HideFloor(float t);
    void DestroyStage();

    engine::Handle<StageCtrl> myPrefabReference;
    const Stage* stageData = nullptr;
    int stageIndex = 0;
    float hideDuration = 0;
    bool destroyOnUnload = false;

    engine::Handle<StageSpawnerCtrl> spawnCtrl;
    engine::Handle<engine::Node> playerSpawnPoint;
    engine::Handle<engine::Node> groundRoot;
    /// Its last key gives the seconds of the sinking, but it is read at the progress, from 0 to 1.
    engine::Curve groundYByTimeCurve;
    std::vector<engine::Handle<StageEnvObject>> envObjects;
    ENGINE_FIELDS(StageCtrl, spawnCtrl, playerSpawnPoint, groundRoot, groundYByTimeCurve, envObjects)
};

}  // namespace Tarvenhold::Pivot
