/*
 * Carries a level through loading, play and unloading. `Phase_loadNext` loads the scene,
 * `Phase_worker` connects to the scene's module and serves its requests, and `Phase_unload` turns
 * the way the module ended into saving or reloading, an end screen and the next level for
 * `Builder`. The states hand data on in packs that are read by position, so both sides must agree
 * on the order. When an end screen is shown, `Phase_unload` is entered twice for the same level,
 * and its fields keep the ending in between.
 */
#include "framework/phaser/transitions.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/data/phases.h"
#include "framework/helpers/game_stream.h"
#include "framework/phaser/builder.h"
#include "framework/phaser/end_states.h"
#include "framework/phaser/first_load.h"
#include "framework/screens/black_cover.h"
#include "sdk/publisher.h"

namespace CorvelFramework {

using namespace engine;
using namespace Dravik;

APhaseTransition::APhaseTransition(PhaserObj& owner, APhaseScreen* loadingScreen)
    : Abase_phaser(owner), _loadingScreen(loadingScreen) {
    if (loadingScreen) loadingScreen->GetNode().SetActive(false);
}

// The loading screen appears and the next step runs only once the cover is opaque, so the player
// sees neither change.
void APhaseTransition::OnTransitionStart(bool showLoading) {
    const auto onOpaque = [this, showLoading] {
        if (showLoading) ActivateLoading();
        TransitionIsPrepared();
    };
    StateOwner.Cover().Show(kFadeSeconds, StateOwner._LevelIndex, {this, onOpaque});
}

void APhaseTransition::OnTransitionEnd() const {
    if (_loadingScreen && _loadingScreen->GetNode().IsActive()) {
        _loadingScreen->OnDeactivate();
        _loadingScreen->GetNode().SetActive(false);
    }
    StateOwner.Cover().Hide(kFadeSeconds);
}

void APhaseTransition::ActivateLoading() const {
    // An active screen is left alone, so that it is not started a second time.
    if (!_loadingScreen || _loadingScreen->GetNode().IsActive()) return;
    _loadingScreen->GetNode().SetActive(true);
    _loadingScreen->Activate({});
}

void Phase_loadNext::Enabled(const Pack& data) {
    _dataPhase = data;
    // Item 3 marks a cold launch, the only case in which this state itself brings up the cover and
    // the loading screen. Loading does not wait for that fade, only for the holders of
    // `FirstLoad`.
    if (data.At<bool>(3)) OnTransitionStart(true);
    StateOwner.StartRoutine(LoadWhenReleased());
}

Routine Phase_loadNext::LoadWhenReleased() const {
    while (FirstLoad::IsHeld()) co_await NextFrame();
    Scenes::Load(_dataPhase.At<std::shared_ptr<ABasePhaseData>>(1)->GameScene());
}

void Phase_loadNext::OnSceneLoad() {
    GotoState<Phase_worker>(_dataPhase);
}

Phase_worker::Phase_worker(PhaserObj& owner, APhaseScreen* loadingScreen, const GameData& gameData)
    : APhaseTransition(owner, loadingScreen), gameData(&gameData) {}

void Phase_worker::Enabled(const Pack& data) {
    _currLevelIndex = data.At<int>(0);
    // The module belongs to the scene and is not known here yet. The event therefore carries a
    // reference that can read `module` and set it through `Connect`.
    const ModuleRef reference({this, [this] { return module; }}, {this, &Phase_worker::Connect});
    GameStream<DispatchedType>::DispatchEvent(
        DispatchedType::Global_OnSceneStart,
        Pack::Of(reference, _currLevelIndex, data.At<std::shared_ptr<ABasePhaseData>>(1),
                 data.At<std::shared_ptr<UserCustomData>>(2)));
    if (gameData->Anal_lvlStarted()) sdk::Publisher::Instance().LevelStarted(_currLevelIndex);
}

void Phase_worker::Disabled() {
    // The level selector leaves a module that has not ended, and that lives for one more frame.
    if (module) module->RemoveEventListener({this, &Phase_worker::EventModuleHandler});
}

void Phase_worker::Connect(Handle<EventBehaviour> newModule) {
    module = newModule;
    module->AddEventListener({this, &Phase_worker::EventModuleHandler});
}

void Phase_worker::LoadSpecifiedLevelIndex(int levelIndex) {
    // The ending `None` sends `Phase_unload` straight to `Builder` with the inner pack, without
    // saving or reloading the user's progress. `kFollowingLevel` is not used on this path.
    GotoState<Phase_unload>(Pack::Of(EndModuleType::None, kFollowingLevel, Pack::Of(levelIndex)));
}

void Phase_worker::EventModuleHandler(EventBehaviour& sender, const ERespond& e) {
    // Called only in the branches that need a pack, because `any_cast` throws when the data is of
    // another type.
    const auto request = [&e] { return std::any_cast<Pack>(e.Data()); };
    if (e.EnumType() == DispatchedType::PostData) {
        OnPost(request());
    } else if (e.EnumType() == DispatchedType::GetData) {
        OnQuestion(request().At<GetDataType>(0), e.MethOut);
    } else if (e.EnumType() == DispatchedType::Process_Start) {
        // The cover stays up until the module reports that it has started, not merely until the
        // scene is loaded.
        OnTransitionEnd();
    } else if (e.EnumType() == DispatchedType::Process_End_Finish) {
        // Removed before the state changes, so that the ending module can send nothing more to
        // this state.
        sender.RemoveEventListener({this, &Phase_worker::EventModuleHandler});
        OnModuleEnd(request());
    }
}

void Phase_worker::OnPost(const Pack& request) const {
    switch (request.At<PostType>(0)) {
        case PostType::SaveCustomData: return StateOwner.SaveUserProgress();
        case PostType::SoundOn: return StateOwner.SetSettings_soundOn(request.At<bool>(1));
        case PostType::VibroOn: return StateOwner.SetSettings_vibroOn(request.At<bool>(1));
    }
}

void Phase_worker::OnQuestion(GetDataType question, const ERespond::Reply& reply) const {
    switch (question) {
        case GetDataType::SoundOn: return reply(StateOwner.Settings_soundOn());
        case GetDataType::VibroOn: return reply(StateOwner.Settings_vibroOn());
        case GetDataType::AllPhases: return reply(gameData->Phases()->Levels);
        case GetDataType::PhaserObject: return reply(gameData->Phases());
    }
}

void Phase_worker::OnModuleEnd(const Pack& request) {
    using enum EndModuleType;
    const auto kind = request.At<EndModuleType>(0);
    if (kind == None) return Log::Error("{} module type is not implemented.", EnumName(kind));

    // Everything else, including `Restart`, counts as a failed level.
    if (kind == Pass || kind == Win || kind == WinShowModal) {
        if (gameData->Anal_lvlCompleted()) sdk::Publisher::Instance().LevelCompleted(_currLevelIndex);
    } else if (gameData->Anal_lvlFailed()) {
        sdk::Publisher::Instance().LevelFailed(_currLevelIndex);
    }
    GotoState<Phase_unload>(request);
}

Phase_unload::Phase_unload(PhaserObj& owner, APhaseScreen* loadingScreen, std::string transSceneName)
    : APhaseTransition(owner, loadingScreen), _transSceneName(std::move(transSceneName)) {}

void Phase_unload::Enabled(const Pack& data) {
    _callType = data.At<EndModuleType>(0);
    _nextPhaseIndex = data.At<int>(1);
    _data = data.At<Pack>(2);
    // The two modal endings show their screen over the level that is still loaded. `Win` and
    // `Lose` change the scene first and show theirs from `OnSceneLoad`. Only `Pass` and `Restart`
    // bring up the loading screen at this point.
    switch (_callType) {
        using enum EndModuleType;
        case None: return GotoState<Builder>(_data);
        case WinShowModal: return GotoState<OnWin>(_data);
        case LoseShowModal: return GotoState<OnLose>(_data);
        default: return OnTransitionStart(_callType == Pass || _callType == Restart);
    }
}

// Reached when an end screen has finished. `Win` and `Lose` are replaced, or `OnSceneLoad` would
// show the same screen again: `Win` becomes `None` and goes straight to `Builder`, as its level
// scene is already gone, while `Lose` becomes `Restart`. The modal endings stay as they are and
// load the transition scene now.
void Phase_unload::Enabled() {
    if (_callType == EndModuleType::Lose) _callType = EndModuleType::Restart;
    if (_callType == EndModuleType::Win) _callType = EndModuleType::None;
    ActivateLoading();
    TransitionIsPrepared();
}

void Phase_unload::TransitionIsPrepared() {
    if (_callType == EndModuleType::None) return ClearDataAndGotoNextPhase(false);
    Scenes::Load(_transSceneName);
}

// `Pass` saves and `Restart` reloads here because no end screen does it for them. After a modal
// ending, `OnWin` or `OnLose` has already done so on being left.
void Phase_unload::OnSceneLoad() {
    switch (_callType) {
        using enum EndModuleType;
        case None: return;
        case Pass: StateOwner.SaveUserProgress(); [[fallthrough]];
        case WinShowModal: return ClearDataAndGotoNextPhase(false);
        case Restart: StateOwner.ReloadUserProgress(); [[fallthrough]];
        case LoseShowModal: return ClearDataAndGotoNextPhase(true);
        // The cover has to go first, or it would hide the end screen.
        case Lose: OnTransitionEnd(); return GotoState<OnLose>(_data);
        case Win: OnTransitionEnd(); return GotoState<OnWin>(_data);
    }
}

void Phase_unload::ClearDataAndGotoNextPhase(bool restartCurrPhase) {
    // From level 7, a restart loads 7 again. Otherwise `Builder` takes an index within its list as
    // it is, and for any other moves on to 8.
    GotoState<Builder>(Pack::Of(restartCurrPhase ? kSameLevel : _nextPhaseIndex));
}

}  // namespace CorvelFramework
