#pragma once

#include "framework/modules/scene_module.h"
#include "model/edition.h"
#include "pivot/level/stage_environment.h"
#include "pivot/screens.h"
#include "services/game_seams.h"

namespace engine {
class Light;
}

namespace Tarvenhold {
class SaveLoadManager;
}

namespace Tarvenhold::Pivot {

class PlayerCtrl;
class PlayerVosselContext;
class SpawnEnemiesPlanner;
class VosselPlayerLevel;
class VosselStagesSO;
struct Chapter;
struct Stage;

/// The phase that plays the pivot edition.
class IdleVosselData final : public CorvelFramework::ABasePhaseData {
public:
    std::string GameScene() const override { return "VosselPrototype"; }
};

/// The play scene's module: turns the player's level into a place in the world. One load of the scene plays one
/// chapter; its stages replace one another in place. A service.
class VosselSceneCtrl final : public CorvelFramework::ASceneModule,
                              public IStageIndexSource,
                              public Vinteral::IDebugLevels {
public:
    /// Both follow the level at once, while the next-level window still waits; -1 before the first load.
    int CurrChapterIndex() const { return currChapterIndex; }
    int CurrStageIndex() const override { return currStageIndex; }
    engine::Handle<VosselStagesSO> StagesSO() const { return stagesSO; }

    void EndGame(CorvelFramework::EndModuleType type, Dravik::Pack data = {});
    /// Ends the module, so that the scene is loaded again at the player's level.
    void LoadNextChapter(bool forceLoad);
    void ResetProgress();
    void ShowMainGameplayWindows() const;

    void LevelUpHandler() override;
    void LevelDownHandler() override;

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void InitModule(int levelIndex, std::shared_ptr<CorvelFramework::ABasePhaseData> aData,
                    std::shared_ptr<CorvelFramework::UserCustomData> customData) override;

    VosselPlayerLevel& PlayerLevel() const;
    void HashChapterEntities(const Chapter& chapter, int firstStage) const;
    void HashChapterStages(const Chapter& chapter, int firstStage);
    void OnLevelChanged(int level);
    void OnLoadNextStage(int pLevelIndex, bool isStagesTransition);
    void ShowGoToNextWindow();
    ProgressData RefreshProgressData(bool updateExist);
    void OnUnloadScene(const OnChapterEnd&);
    void StartOver(SaveLoadManager& saves);
    void Cleanup();
    void Player_OnDead();
    void DeathPenalty();

    // In vossel_scene_ctrl_stage.cpp.
    void OnLoadNextStage_Post(bool isStagesTransition);
    /// True when the stage has another instance than the one in use.
    bool LoadStage();
    void SetLight(engine::Handle<engine::Light> lightTemplate);
    void SetCameraData(const Chapter& chapter, const Stage& stage, bool isStagesTransition) const;
    void SpawnEnemies(const Stage& stage) const;
    void SetPlayerData(const Chapter& chapter, const Stage& stage, bool isStagesTransition) const;

    // In vossel_scene_ctrl_debug.cpp.
    void InitDebugOptions();
    int CalculateMaxStages() const;
    void LoadSelection();
    void ReloadAt(int chapterIndex, int stageIndex);

    engine::Handle<PlayerVosselContext> playerContext;
    engine::Handle<PlayerCtrl> player;
    engine::Handle<VosselStagesSO> stagesSO;
    StageEnvironment environment;
    /// By stage index. Neighbours that share a template share the instance; stages already passed have none.
    std::vector<engine::Handle<StageCtrl>> _stagesList;
    engine::Handle<StageCtrl> currStageInstance;
    engine::Handle<engine::Light> overrideDirectionLight;
    ProgressData _currProgressData;
    /// The chapter whose stages this scene holds.
    int loadedChapterIndex = -1;
    int currChapterIndex = -1;
    int currStageIndex = -1;
    int _selectedChapter = 0;
    int _selectedStage = 0;
    bool isModuleReady = false;
    bool reqResetProgress = false;

    engine::Handle<SpawnEnemiesPlanner> spawnEnemiesPlanner;
    engine::Handle<engine::Light> defaultDirectionalLight;
    /// The share of the stage's experience that a death costs.
    float _deathPenaltyExp = 0.25F;
    ENGINE_FIELDS(VosselSceneCtrl, spawnEnemiesPlanner, defaultDirectionalLight, _deathPenaltyExp)
};

}  // namespace Tarvenhold::Pivot
