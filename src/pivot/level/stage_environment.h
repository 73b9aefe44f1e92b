#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace Tarvenhold::Pivot {

class StageCtrl;
class StageEnvObject;

/// The environment objects that are alive in the play scene, whichever stage instance brought them.
class StageEnvironment {
public:
    /// Takes over a new instance's objects. One whose id is here already only renews that one's lifetime.
    void CollectStagePrefabEnv(const StageCtrl& instance, int stageIndex);
    /// Despawns what has outlived its stages.
    void CleanupOldEnv(int stageIndex);
    /// For a stage that keeps the instance: everything lives one stage longer.
    void RefreshEnvLifetime();

private:
    StageEnvObject* FindKept(int stageEnvID) const;

    std::vector<engine::Handle<StageEnvObject>> envList;
};

}  // namespace Tarvenhold::Pivot
