#pragma once

#include "engine/scene/component.h"
#include "framework/data/game_data.h"
#include "framework/phaser/phase_state.h"
#include "framework/saves/data_manager.h"

namespace CorvelFramework {

class BlackCover;
class OptionsCtrl;

/// The phase machine: takes the game from the intro through loading, playing and ending one level after another.
class PhaserObj final : public engine::Component, public Dravik::IStateObject<Ibase_phaser> {
public:
    void Init(const GameData* gameData);

    Ibase_phaser* CurrentState() const override { return _currState; }
    Ibase_phaser* PreviousState() const { return _prevState; }
    void SetCurrentState(Ibase_phaser* state) override { _currState = state; }
    void SetPreviousState(Ibase_phaser* state) override { _prevState = state; }

    BlackCover& Cover() const { return *_blackCover; }
    engine::Node& ScreensContainer() const { return *_windowsContainer; }
    engine::Node& LoadingContainer() const { return *_loadingContainer; }
    const DefaultScreensDatabase& DefaulfScreens() const { return *_defaultScreens; }
    /// An instance of `custom`, or else of the default screen of that type.
    APhaseScreen* MakeScreen(const APhaseScreen* custom, PhaseScreenType type) const;

    void SavePhaseProgress() const { _dataManager->SavePhasePrg(); }
    void SaveUserProgress() const { _dataManager->SaveUserPrg(); }
    void ReloadUserProgress() const { _dataManager->ReloadUserPrg(); }

    /// A change reaches the file a second after the last one.
    bool Settings_soundOn() const { return _dataManager->SettingsData().SoundsOn; }
    bool Settings_vibroOn() const { return _dataManager->SettingsData().VibroOn; }
    void SetSettings_soundOn(bool on);
    void SetSettings_vibroOn(bool on);

    /// Brings the debug panel's level selector up to date.
    void OnPhaseBuild();

    /// The level being played or loaded, counted from 0 without end.
    int _LevelIndex = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnSceneLoaded(const std::string&);
    void OnSceneUnloaded(const std::string&);
    void ChangeSetting(bool& setting, bool value);
    void InstallOptions();
    void BuildStates(const GameData& gameData);

    std::unique_ptr<DataManager> _dataManager;
    std::vector<std::unique_ptr<Abase_phaser>> states;
    Ibase_phaser* _currState = nullptr;
    Ibase_phaser* _prevState = nullptr;
    float _delay_saveSettings = 0;

    engine::Handle<DefaultScreensDatabase> _defaultScreens;
    engine::Handle<BlackCover> _blackCover;
    engine::Handle<engine::Node> _windowsContainer;
    engine::Handle<engine::Node> _loadingContainer;
    engine::Handle<OptionsCtrl> _customOptionTemplate;
    engine::Handle<engine::Node> _customOptionContainer;
    ENGINE_FIELDS(PhaserObj, _defaultScreens, _blackCover, _windowsContainer, _loadingContainer, _customOptionTemplate,
                  _customOptionContainer)
};

}  // namespace CorvelFramework
