/*
 * Keeps environment objects alive across stage instances. New instances hand their objects over,
 * cleanup drops the expired ones, and a stage that reuses its instance extends them all.
 */
#include "pivot/level/stage_environment.h"

#include "pivot/level/stage_ctrl.h"
#include "pivot/level/stage_env_object.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void StageEnvironment::CollectStagePrefabEnv(const StageCtrl& instance, int stageIndex) {
    for (const Handle<StageEnvObject>& brought : instance.EnvObjects()) {
        if (!brought) continue;
        // Either object gets the same new end: a lifetime of 2 brought in at stage 5 ends at stage
        // 7.
        StageEnvObject* kept = FindKept(brought->StageEnvID());
        (kept ? *kept : *brought).InitStageObj({}, brought->LifeTime() + stageIndex, true);
        if (kept) {
            brought->GetNode().SetActive(false);  // or it would come to life with its instance, for this one frame
            brought->GetNode().Destroy();
        } else {
            // Detached, so that destroying the stage instance does not take the object with it.
            brought->GetNode().SetParent(nullptr);
            envList.push_back(brought);
        }
    }
}

void StageEnvironment::CleanupOldEnv(int stageIndex) {
    std::erase_if(envList, [&](const Handle<StageEnvObject>& object) {
        // An object leaves the list as soon as its despawn begins, so FindKept cannot renew one
        // that is still shrinking.
        return !object || object->IsInPool() || object->TryDespawn(stageIndex);
    });
}

void StageEnvironment::RefreshEnvLifetime() {
    std::erase(envList, nullptr);
    for (const Handle<StageEnvObject>& object : envList) object->IncreaseLifetime(1);
}

StageEnvObject* StageEnvironment::FindKept(int stageEnvID) const {
    if (stageEnvID == StageEnvObject::kNoID) return nullptr;
    for (const Handle<StageEnvObject>& object : envList) {
        if (object && object->StageEnvID() == stageEnvID) return object.Get();
    }
    return nullptr;
}

}  // namespace Tarvenhold::Pivot
