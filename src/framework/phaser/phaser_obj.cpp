/*
 * Builds and owns the states of the phase machine, passes scene events to the current one and
 * saves changed settings after a delay. `Init` sets up in a fixed order: cover, data manager,
 * debug options, states. Then it enables `Builder` with an empty pack, which begins the start-up.
 * Until that has succeeded there is no current state and no data manager, and the engine callbacks
 * here allow for it.
 */
#include "framework/phaser/phaser_obj.h"

#include "engine/core/log.h"
#include "engine/debug/debug_console.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "framework/data/phases.h"
#include "framework/managers/sound_manager.h"
#include "framework/options/options_ctrl.h"
#include "framework/options/ui_options.h"
#include "framework/phaser/builder.h"
#include "framework/phaser/end_states.h"
#include "framework/phaser/transitions.h"
#include "framework/screens/black_cover.h"

namespace CorvelFramework {

using namespace engine;

void PhaserObj::Init(const GameData* gameData) {
    // A phase list without levels would fail only later, under the cover, and leave the screen black.
    if (!gameData || !gameData->IsValid() || gameData->Phases()->Levels.empty()) {
        return Log::Error("CHECK GAME SETTINGS!");
    }

    // Comes before `BuildStates`, because the constructor of `Builder` already shows the cover.
    if (gameData->UseCustomFadeScreen) {
        _blackCover->ReplaceCover(Instantiate(*gameData->CustomCover, &_blackCover->GetNode())->GetComponent<ICover>());
    }
    _dataManager =
        std::make_unique<DataManager>(*gameData->Saves(), gameData->SoundsCollection(), gameData->FxCollection());
    if (DebugConsole::IsEnabled()) InstallOptions();
    BuildStates(*gameData);
    _currState->Enable(Dravik::Pack());
}

void PhaserObj::BuildStates(const GameData& gameData) {
    // Returns a plain pointer for the wiring below. It stays valid while `states` grows, since the
    // vector moves only the owning pointers.
    const auto add = [this](auto state) { return states.emplace_back(std::move(state)).get(); };
    auto* builder = add(std::make_unique<Builder>(*this, *gameData.Phases(), gameData.IntroScr(),
                                                  _dataManager->InternalData(), _dataManager->Ref_customData));
    // One instance shared by three states, so the screen that one of them shows can be hidden by
    // another.
    APhaseScreen* loading = MakeScreen(gameData.LoadingScr(), PhaseScreenType::Loading);
    auto* loadNext = add(std::make_unique<Phase_loadNext>(*this, loading));
    auto* worker = add(std::make_unique<Phase_worker>(*this, loading, gameData));
    auto* unload = add(std::make_unique<Phase_unload>(*this, loading, gameData.TransitionScene()));
    auto* lose = add(std::make_unique<OnLose>(*this, gameData.LoseScr(), PhaseScreenType::Lose));
    auto* win = add(std::make_unique<OnWin>(*this, gameData.WinScr(), PhaseScreenType::Win));

    // The cycle is builder, loadNext, worker, unload and back to builder. An end screen is a
    // detour that leaves unload and returns to it.
    builder->AvailableStates = {loadNext};
    loadNext->AvailableStates = {worker};
    worker->AvailableStates = {unload};
    unload->AvailableStates = {builder, lose, win};
    lose->AvailableStates = {unload};
    win->AvailableStates = {unload};
    _currState = builder;
}

// May return null after logging; the states that take a screen check for that and go on without
// it.
APhaseScreen* PhaserObj::MakeScreen(const APhaseScreen* custom, PhaseScreenType type) const {
    Node& container = type == PhaseScreenType::Loading ? LoadingContainer() : ScreensContainer();
    const APhaseScreen* screen = custom ? custom : DefaulfScreens().Find(type).Get();
    if (!screen) {
        Log::Error("There is no {} screen: the game data names none, nor do the default screens", EnumName(type));
        return nullptr;
    }
    return Instantiate(*screen, &container);
}

void PhaserObj::InstallOptions() {
    _customOptionContainer->SetActive(true);  // with the overlays that it holds
    const Handle panel = Instantiate(*_customOptionTemplate, _customOptionContainer.Get());
    UIOptions::SetController(panel);
    // Stays hidden until the console's button opens it, which closes the console first.
    panel->GetNode().SetActive(false);

    const auto showPanel = [panel] {
        DebugConsole::Hide();
        panel->GetNode().SetActive(true);
    };
    DebugConsole::AddOptionContainer({{{"CUSTOM OPTIONS", {this, showPanel}}}});

    const auto deleteAll = [this] {
        // Cancels a pending save; otherwise `OnApplicationQuit` would write the settings back
        // after they were deleted.
        _delay_saveSettings = 0;
        DataManager::KillSavedData();
        Prefs::DeleteAll();
        App::RequestQuit();
    };
    UIOptions::AddOption(OptionGroup::Of("SAVED DATA", ButtonsHorGroup({{"DELETE", {this, deleteAll}}})));
}

void PhaserObj::OnPhaseBuild() {
    // Goes to whichever state is current when the button is pressed. Only `Phase_worker` acts on
    // it, so the selector does nothing outside a running level.
    const auto load = [this](int index) { _currState->LoadSpecifiedLevelIndex(index); };
    UIOptions::AddOption(
        OptionGroup::Of("Level SELECTOR", NumericOption("Index", _dataManager->InternalData().IndexOfCurrectLevel, 0,
                                                        std::numeric_limits<int>::max(), {this, load}, "LOAD")));
}

void PhaserObj::OnEnable() {
    Scenes::Loaded().Add(this, &PhaserObj::OnSceneLoaded);
    Scenes::Unloaded().Add(this, &PhaserObj::OnSceneUnloaded);
}

void PhaserObj::OnDisable() {
    Scenes::Loaded().Remove(this, &PhaserObj::OnSceneLoaded);
    Scenes::Unloaded().Remove(this, &PhaserObj::OnSceneUnloaded);
}

void PhaserObj::OnSceneLoaded(const std::string&) {
    // Scenes can load before `Init` has chosen a state, or after it has failed.
    if (_currState) _currState->OnSceneLoad();
}

void PhaserObj::OnSceneUnloaded(const std::string&) {
    if (_currState) _currState->OnSceneUnload();
}

void PhaserObj::SetSettings_soundOn(bool on) {
    ChangeSetting(_dataManager->SettingsData().SoundsOn, on);
    // Told even when the value is unchanged, which `Builder` relies on to apply the saved setting
    // at launch.
    SoundManager::Instance()->OnSettingsChange(on);
}

void PhaserObj::SetSettings_vibroOn(bool on) {
    ChangeSetting(_dataManager->SettingsData().VibroOn, on);
}

void PhaserObj::ChangeSetting(bool& setting, bool value) {
    // Each real change restarts the second: changes at 0 s and 0.6 s give one save at about 1.6 s.
    // Setting the same value again leaves the timer alone.
    if (std::exchange(setting, value) != value) _delay_saveSettings = 1;
}

void PhaserObj::Update() {
    if (_delay_saveSettings <= 0) return;
    _delay_saveSettings -= Time::Delta();
    // At zero or below the timer is idle, so each countdown saves once.
    if (_delay_saveSettings <= 0) _dataManager->SaveSettings();
}

void PhaserObj::OnApplicationQuit() {
    // A timer still running means a change that has not been written yet.
    if (_delay_saveSettings > 0) _dataManager->SaveSettings();
}

}  // namespace CorvelFramework
