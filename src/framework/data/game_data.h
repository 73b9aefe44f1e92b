/*
 * Describes a game to the phase machine as an asset: the phases, saves and transition scene it
 * cannot do without, and optional screens and collections, each behind its own switch. The getters
 * of the optional parts join switch and handle into one pointer, so a caller tests for null and
 * never reads the switch. A second asset finds a screen by its type. Private fields are reached
 * from outside through const getters.
 */
#pragma once

#include "engine/content/asset.h"
#include "framework/screens/phase_screen.h"

namespace CorvelFramework {

class FxsData;
class Phases;
class SoundsData;
class UserData;

/// All that an edition tells the phase machine.
class GameData final : public engine::Asset {
public:
    /// Whether the machine can start with it.
    bool IsValid() const {
        // The cover is looked at only when its switch is on: with UseCustomFadeScreen false an
        // empty CustomCover passes, with true it fails. The optional screens and collections are
        // not tested at all.
        return _phases && _saves && !_transitionScene.empty() && (!UseCustomFadeScreen || CustomCover);
    }

    const std::string& TransitionScene() const { return _transitionScene; }
    // The type is written with its namespace because inside this class the plain name means this
    // method.
    engine::Handle<CorvelFramework::Phases> Phases() const { return _phases; }
    engine::Handle<UserData> Saves() const { return _saves; }

    // Each of these six is null while its switch is off.
    const APhaseScreen* IntroScr() const { return _customIntro ? _introScreen.Get() : nullptr; }
    // Null also when the switch is on but no screen is set; the caller cannot tell the two cases
    // apart.
    const APhaseScreen* LoadingScr() const { return _customLoading ? _loadingScreen.Get() : nullptr; }
    const AGameScreen* LoseScr() const { return _customLoseScreen ? _loseScreen.Get() : nullptr; }
    const AGameScreen* WinScr() const { return _customWinScreen ? _winScreen.Get() : nullptr; }
    const SoundsData* SoundsCollection() const { return _useCorvelSoundManager ? _soundsCollection.Get() : nullptr; }
    const FxsData* FxCollection() const { return _useCorvelFxManager ? _fxCollection.Get() : nullptr; }

    // These three flags start as true, so an asset has to turn them off explicitly.
    bool Anal_lvlStarted() const { return _trackLevelStarted; }
    bool Anal_lvlFailed() const { return _trackLevelFailed; }
    bool Anal_lvlCompleted() const { return trackLevelCompleted; }

    // Unlike the optional parts above, this pair is public and not joined by a getter. CustomCover
    // may be set while the switch is off, so whoever reads it has to test the switch too.
    bool UseCustomFadeScreen = false;
    /// A template with an `ICover`.
    engine::Handle<engine::Node> CustomCover;

private:
    std::string _transitionScene;
    engine::Handle<CorvelFramework::Phases> _phases;
    engine::Handle<UserData> _saves;
    bool _customIntro = false;
    engine::Handle<APhaseScreen> _introScreen;
    bool _customLoading = false;
    engine::Handle<APhaseScreen> _loadingScreen;
    bool _customLoseScreen = false;
    engine::Handle<AGameScreen> _loseScreen;
    bool _customWinScreen = false;
    engine::Handle<AGameScreen> _winScreen;
    bool _useCorvelSoundManager = false;
    engine::Handle<SoundsData> _soundsCollection;
    bool _useCorvelFxManager = false;
    engine::Handle<FxsData> _fxCollection;
    bool _trackLevelStarted = true;
    bool _trackLevelFailed = true;
    bool trackLevelCompleted = true;
    ENGINE_FIELDS(GameData, _transitionScene, _phases, _saves, _customIntro, _introScreen, _customLoading,
                  _loadingScreen, _customLoseScreen, _loseScreen, _customWinScreen, _winScreen, _useCorvelSoundManager,
                  _soundsCollection, _useCorvelFxManager, _fxCollection, _trackLevelStarted, _trackLevelFailed,
                  trackLevelCompleted, UseCustomFadeScreen, CustomCover)
};

// One row of the default screens. A row whose type is left untouched counts as Intro.
struct ScrData {
    engine::Handle<APhaseScreen> Screen;
    PhaseScreenType ScreenType = PhaseScreenType::Intro;
    ENGINE_FIELDS(ScrData, Screen, ScreenType)
};

/// The screens that stand in where the game data names none.
class DefaultScreensDatabase final : public engine::Asset {
public:
    /// The first of that type.
    engine::Handle<APhaseScreen> Find(PhaseScreenType type) const {
        // The search runs in list order, so with two rows for Intro the second is never returned.
        const auto found = std::ranges::find(_data, type, &ScrData::ScreenType);
        // The result can be null in two ways: no row has the type, or the first that has it holds
        // an empty handle. In the second case later rows are not tried.
        return found == _data.end() ? nullptr : found->Screen;
    }

private:
    std::vector<ScrData> _data;
    ENGINE_FIELDS(DefaultScreensDatabase, _data)
};

}  // namespace CorvelFramework
