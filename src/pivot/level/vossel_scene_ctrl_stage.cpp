/*
 * Puts the current stage in place within the loaded scene: ground, light, camera, enemies and
 * player, in that order. The chapter and stage indexes are chosen beforehand by `OnLoadNextStage`,
 * and the instances come from the list that `HashChapterStages` fills. `LoadStage` runs first
 * because the spawn planner and the player both need the instance it makes current. The gameplay
 * windows are shown last.
 */
#include "pivot/level/vossel_scene_ctrl.h"

#include "engine/render/light.h"
#include "model/required_service.h"
#include "pivot/enemies/stage_edible_object.h"
#include "pivot/level/stage_ctrl.h"
#include "pivot/level/vossel_stages_so.h"
#include "pivot/player/camera_ctrl.h"
#include "pivot/player/player_color_setter.h"
#include "pivot/player/player_ctrl.h"
#include "pivot/spawn/spawn_enemies_planner.h"

namespace Tarvenhold::Pivot {

using namespace engine;

// Both indexes must name an existing stage of the loaded chapter: the chapter pointer is used
// unchecked, and `_stagesList` holds that chapter's instances only.
void VosselSceneCtrl::OnLoadNextStage_Post(bool isStagesTransition) {
    const Chapter& chapter = *stagesSO->TryGetChapter(currChapterIndex);
    const Stage& stage = chapter.stages.at(currStageIndex);
    // Has to be read before `LoadStage`, which sets `currStageInstance`.
    const bool isFirstLoad = !currStageInstance;
    const bool isNewEnvInstance = LoadStage();
    SetLight(chapter.overrideDirectionlLight);
    SetCameraData(chapter, stage, isStagesTransition);

    // Only a ground that replaces another in front of the player keeps its spawns out of view.
    QuadShapeBounds camVisibleQuad;
    if (isNewEnvInstance && !isFirstLoad) {
        // The view is measured at the height of the new ground, which `LoadStage` has already made
        // current. In the other cases the planner gets default bounds.
        camVisibleQuad = RequiredService<CameraCtrl>().GetViewBounds(currStageInstance->GetNode().Position().y);
    }
    // Tasks of the previous stage go before `SpawnEnemies` adds new ones; clearing later would
    // drop those as well.
    spawnEnemiesPlanner->ClearAllSpawnTasks();
    spawnEnemiesPlanner->SetLevelData(*currStageInstance, stage, *stagesSO, currChapterIndex, currStageIndex,
                                      camVisibleQuad);
    SpawnEnemies(stage);
    SetPlayerData(chapter, stage, isStagesTransition);
    ShowMainGameplayWindows();
}

// Neighbouring stages with the same template hold the same handle, so comparing handles tells
// whether the ground changes. If stages 0 and 1 share a template and stage 2 does not, going from
// 0 to 1 keeps the ground and gives false, while going from 1 to 2 replaces it and gives true.
bool VosselSceneCtrl::LoadStage() {
    const Handle<StageCtrl> instance = _stagesList.at(currStageIndex);
    if (instance == currStageInstance) {
        environment.RefreshEnvLifetime();
        environment.CleanupOldEnv(currStageIndex);
        return false;
    }
    environment.CleanupOldEnv(currStageIndex);
    if (currStageInstance) currStageInstance->Unload(false);
    currStageInstance = instance;
    environment.CollectStagePrefabEnv(*instance, currStageIndex);
    // `HashChapterStages` leaves every instance but the first one inactive.
    instance->GetNode().SetActive(true);
    return true;
}

// Runs on each stage load, so a chapter's own light is destroyed and made anew even between its
// stages. The default light is on exactly when the chapter brings no template.
void VosselSceneCtrl::SetLight(Handle<Light> lightTemplate) {
    if (overrideDirectionLight) overrideDirectionLight->GetNode().Destroy();
    overrideDirectionLight = lightTemplate ? Instantiate(*lightTemplate, &GetNode()) : nullptr;
    defaultDirectionalLight->SetEnabled(!lightTemplate);
}

// Stage 0 first takes the chapter's initial state with the flag false, then its own with true,
// even on the first load. A scene that starts at stage 2 applies only that stage's state, with
// false.
void VosselSceneCtrl::SetCameraData(const Chapter& chapter, const Stage& stage, bool isStagesTransition) const {
    auto& camera = RequiredService<CameraCtrl>();
    const bool isFirstStageInChapter = currStageIndex == 0;
    if (isFirstStageInChapter) camera.SetSettings(chapter.initialCameraState, false);
    camera.SetSettings(stage.cameraState, isFirstStageInChapter || isStagesTransition);
}

// Enemies left from earlier stages are dealt with before new tasks are added. An entry without a
// prefab is skipped, since the task needs the prefab's ID.
void VosselSceneCtrl::SpawnEnemies(const Stage& stage) const {
    spawnEnemiesPlanner->CleanupOldEnemies(currStageIndex);
    spawnEnemiesPlanner->DistributeOldEnemies();
    for (const EdiblePrefab& entry : stage.envState.enemiesPrefabs) {
        if (!entry.prefab) continue;
        spawnEnemiesPlanner->AddSpawnTask(
            {.spawnRules = entry.ignoreSpawnRules ? SpawnRules::IgnoreRules : SpawnRules::Default,
             .prefabID = entry.prefab->PrefabID(),
             .spawnCount = entry.Count(),
             .allowDistribute = !entry.disallowDistribute});
    }
}

// The looks come from the chapter and are applied again at each stage. The size follows the same
// rule as the camera: only stage 0 starts from the chapter's initial state.
void VosselSceneCtrl::SetPlayerData(const Chapter& chapter, const Stage& stage, bool isStagesTransition) const {
    player->EquipSkinModel(chapter.defaultPlayerModel);
    player->PlayerAttack().SetTentacleSkin(chapter.defaultPlayerTentacle);
    player->PlayerColorSetter()->UpdateRadiusColor(chapter._radiusColor);
    const bool isFirstStageInChapter = currStageIndex == 0;
    if (isFirstStageInChapter) player->PlayRescaleAnim(chapter.initialPlayerState, false);
    player->OnStageLoaded(stage, currStageInstance->PlayerSpawnPoint(), currStageIndex,
                          isFirstStageInChapter || isStagesTransition);
}

}  // namespace Tarvenhold::Pivot
