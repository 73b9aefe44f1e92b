#include "pivot/level/vossel_scene_ctrl.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "events/event_aggregator.h"
#include "events/ui_events.h"
#include "model/attack/player_tentacle.h"
#include "model/flags/flags_storage.h"
#include "model/required_service.h"
#include "model/saving/save_load_manager.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/enemies/stage_edible_object.h"
#include "pivot/level/floating_texts_manager.h"
#include "pivot/level/level_tracking.h"
#include "pivot/level/stage_ctrl.h"
#include "pivot/level/vossel_stages_so.h"
#include "pivot/player/player_ctrl.h"
#include "pivot/spawn/spawn_enemies_planner.h"
#include "sdk/publisher.h"
#include "toolkit/animation/coroutines_ex.h"
#include "toolkit/frame_updates.h"
#include "toolkit/pool/items_pool.h"
#include "toolkit/pool/pools_master.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using namespace Oxa;
using CorvelFramework::EndModuleType;

namespace {

struct AppLoadedReport {
    bool isSent = false;
};

}  // namespace

void VosselSceneCtrl::OnCreate() {
    AudioListener::SetVolume(sdk::Publisher::Instance().Config().audioVolume);
    ServicesStorage::TryGetService(stagesSO);
    ServicesStorage::TryGetService(playerContext);
    ServicesStorage::TryGetService(player);
    ServicesStorage::Register<VosselSceneCtrl>(this);
    ServicesStorage::Register<IStageIndexSource>(this);
    if (!playerContext && !stagesSO) return Log::Error("LOADED NOT FROM INIT SCENE!");

    ServicesStorage::Register<Vinteral::IDebugLevels>(this);
    stagesSO->Init();
}

void VosselSceneCtrl::Start() {
    if (!playerContext || !stagesSO) return;

    player->Init();
    spawnEnemiesPlanner->InitAndRun();
    InitDebugOptions();
    LevelTracking::SettleProgressReset(PlayerLevel().IsMaxLevel());
    const int pLevel = PlayerLevel().Level();
    if (const StagePlace place = stagesSO->GetStageStateByPLevel(pLevel); place.stage) {
        loadedChapterIndex = place.chapterIndex;
        const Chapter& chapter = *stagesSO->TryGetChapter(loadedChapterIndex);
        HashChapterEntities(chapter, place.stageIndex);
        HashChapterStages(chapter, place.stageIndex);
    }
    OnLoadNextStage(pLevel, false);

    PlayerLevel().OnLevelChangedEvent.Add(this, &VosselSceneCtrl::OnLevelChanged);
    playerContext->health.OnDead.Add(this, &VosselSceneCtrl::Player_OnDead);
    EventAggregator::AddListener<OnChapterEnd>(this, &VosselSceneCtrl::OnUnloadScene);
    if (!std::exchange(Static<AppLoadedReport>().isSent, true)) sdk::Publisher::Instance().AppLoaded();
}

void VosselSceneCtrl::InitModule(int, std::shared_ptr<CorvelFramework::ABasePhaseData>,
                                 std::shared_ptr<CorvelFramework::UserCustomData>) {
    isModuleReady = true;
    OnReady();
    // A game closed during its very last fade starts beyond the last stage, before the module can be ended.
    if (reqResetProgress) ResetProgress();
}

void VosselSceneCtrl::OnDestroy() {
    ItemsPool<PlayerTentacle>::Instance().DestroyAll();
    ItemsPool<StageEdibleObject>::Instance().ReturnAllToPool();
}

VosselPlayerLevel& VosselSceneCtrl::PlayerLevel() const {
    return *playerContext->playerLevelCtrl;
}

void VosselSceneCtrl::HashChapterEntities(const Chapter& chapter, int firstStage) const {
    OrderedMap<Handle<StageEdibleObject>, int> largestCounts;
    for (const Stage& stage : std::span(chapter.stages).subspan(firstStage)) {
        for (const EdiblePrefab& entry : stage.envState.enemiesPrefabs) {
            if (entry.prefab)
                largestCounts[entry.prefab] = std::max(largestCounts.ValueOr(entry.prefab), entry.MaxCount());
        }
    }
    for (const auto& [prefab, count] : largestCounts)
        ItemsPool<StageEdibleObject>::Instance().PreCreateItems(prefab, count);
}

void VosselSceneCtrl::HashChapterStages(const Chapter& chapter, int firstStage) {
    _stagesList.resize(firstStage);
    for (int i = firstStage; i < chapter.StagesCount(); ++i) {
        const Stage& stage = chapter.stages[i];
        const Handle<StageCtrl> prefab = stage.envState.stagePrefab;
        if (i > firstStage && _stagesList.back()->EqualsWithEnv(prefab.Get())) {
            _stagesList.push_back(_stagesList.back());
            continue;
        }
        StageCtrl* instance = Instantiate(*prefab);
        instance->Init(i, prefab, stage);
        instance->GetNode().SetActive(i == firstStage);
        _stagesList.emplace_back(instance);
    }
}

void VosselSceneCtrl::OnLevelChanged(int level) {
    OnLoadNextStage(level, true);
}

void VosselSceneCtrl::OnLoadNextStage(int pLevelIndex, bool isStagesTransition) {
    const bool isFirstLoad = currChapterIndex == -1;
    const StagePlace place = stagesSO->GetStageStateByPLevel(pLevelIndex);
    currStageIndex = place.stageIndex;
    currChapterIndex = place.chapterIndex;

    // A stored level beyond the last stage counts as the end of the game, here as in the reset that follows.
    const int level = std::min(PlayerLevel().Level(), PlayerLevel().MaxLevel());
    if (!place.stage || !isFirstLoad) LevelTracking::TrackLevel(level - 1, false);
    if (place.stage) LevelTracking::TrackLevel(level, true);
    // A crash or a power cut comes without a loss of focus first: a finished stage is saved at once, so that
    // nothing more than the stage being played can be lost.
    if (!isFirstLoad && RequiredService<SaveLoadManager>().Save()) LevelTracking::EndProgressReset();
    if (!place.stage) return ResetProgress();
    if (!isFirstLoad) return ShowGoToNextWindow();
    RefreshProgressData(false);
    OnLoadNextStage_Post(isStagesTransition);
}

void VosselSceneCtrl::ShowGoToNextWindow() {
    // Decided when the window closes, because the level can rise again while it waits.
    const auto goOn = [this] {
        currChapterIndex == loadedChapterIndex ? OnLoadNextStage_Post(true) : LoadNextChapter(false);
    };
    const ShowData data{.playerLevel = PlayerLevel().Level() - 1,
                        .closeWindowCallback = {this, goOn},
                        .levelProgress = RefreshProgressData(true)};
    UIEvents::HideAllWindowsByType<Screens>();
    UIEvents::ShowWindow(Screens::GoToNextLevel, data);
}

ProgressData VosselSceneCtrl::RefreshProgressData(bool updateExist) {
    // Counted from this scene's chapter, so that its last stage moves the strip on to the next chapter's icon.
    _currProgressData.currStageLevelIndex =
        PlayerLevel().Level() - stagesSO->ChapterAndStageToPlayerLevel(loadedChapterIndex, 0);
    if (updateExist) return _currProgressData;

    const Chapter& chapter = *stagesSO->TryGetChapter(loadedChapterIndex);
    const Chapter& next = *stagesSO->TryGetChapter((loadedChapterIndex + 1) % stagesSO->ChaptersCount());
    _currProgressData.maxStageLevel = chapter.StagesCount();
    _currProgressData.fromChapterSprite = chapter.chapterIco;
    _currProgressData.toChapterSprite = next.chapterIco;
    return _currProgressData;
}

void VosselSceneCtrl::ShowMainGameplayWindows() const {
    UIEvents::ShowWindow(Screens::PlayerInput);
    UIEvents::ShowWindow(Screens::GameScreen, _currProgressData);
}

void VosselSceneCtrl::LoadNextChapter(bool forceLoad) {
    if (forceLoad) return EndGame(EndModuleType::WinShowModal);
    player->OnChaptersTransition();
    CoroutinesEx::DoWait(this, stagesSO->TryGetChapter(loadedChapterIndex)->transitionFadeDelay)->ContinueWith([this] {
        EndGame(EndModuleType::WinShowModal);
    });
}

void VosselSceneCtrl::ResetProgress() {
    reqResetProgress = true;
    if (isModuleReady) EndGame(EndModuleType::WinShowModal);
}

void VosselSceneCtrl::EndGame(EndModuleType type, Dravik::Pack data) {
    UIEvents::HideAllWindowsByType<Screens>();
    EndModule(type, std::move(data));
}

void VosselSceneCtrl::OnUnloadScene(const OnChapterEnd&) {
    auto& saves = RequiredService<SaveLoadManager>();
    if (reqResetProgress) {
        FrameUpdates::Reset();
        StartOver(saves);
    } else if (saves.Save()) {
        LevelTracking::EndProgressReset();
    }
    PlayerLevel().OnLevelChangedEvent.Remove(this, &VosselSceneCtrl::OnLevelChanged);
    Cleanup();
    ASceneModule::OnDisable();
}

// Each step is on disk before the next begins. A kill after the first leaves the finished game in the save and the
// next start resets it again, from the same offset; after the save it leaves the new game. The old file is replaced,
// never deleted first, so the wallets that a reset keeps are never lost either. Until the preferences are on disk the
// save keeps the finished game, and until the new game is saved the old offset is kept.
void VosselSceneCtrl::StartOver(SaveLoadManager& saves) {
    const int finalLevel = PlayerLevel().Level();
    if (finalLevel > PlayerLevel().MaxLevel()) {
        Log::Warning("The game ends at level {}, beyond the last stage; it counts as {}", finalLevel,
                     PlayerLevel().MaxLevel());
    }
    if (!LevelTracking::BeginProgressReset(std::min(finalLevel, PlayerLevel().MaxLevel()))) {
        saves.WriteOnlyAfter([] {
            if (Prefs::SaveAndWait()) return true;
            Log::Warning("The new game is not saved until the count of levels played is: the save keeps the last one");
            return false;
        });
    }
    FlagsStorage::Clear();
    saves.StartOver();
    if (saves.Save()) LevelTracking::EndProgressReset();
}

void VosselSceneCtrl::Cleanup() {
    FrameUpdates::Reset();
    spawnEnemiesPlanner->ClearAllSpawnTasks();
    spawnEnemiesPlanner->ReleaseResources();
    PoolsMaster::Instance().ReturnAllToPool();
    ItemsPool<StageEdibleObject>::Instance().DestroyAll();
}

void VosselSceneCtrl::Player_OnDead() {
    const int level = PlayerLevel().Level();
    DeathPenalty();
    LevelTracking::TrackLevelFailed(level);
}

void VosselSceneCtrl::DeathPenalty() {
    const float penalty = PlayerLevel().CurrExp() * _deathPenaltyExp;
    PlayerLevel().AddExp(-penalty);
    FloatingTextsManager::SpawnText(VosselFloatingText::ExpPenaltyLabel, penalty, player->Position(),
                                    player->LossyScale().y);
}

}  // namespace Tarvenhold::Pivot
