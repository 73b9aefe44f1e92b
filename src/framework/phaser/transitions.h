#pragma once

#include "framework/modules/module_requests.h"
#include "framework/phaser/phaser_obj.h"

namespace CorvelFramework {

/// Base of the states that work the cover and the loading screen, which they share.
class APhaseTransition : public Abase_phaser {
public:
    /// The loading screen may be missing; the cover alone then hides the loading.
    APhaseTransition(PhaserObj& owner, APhaseScreen* loadingScreen);

protected:
    /// The cover has become opaque.
    virtual void TransitionIsPrepared() {}

    void OnTransitionStart(bool showLoading);
    void OnTransitionEnd() const;
    void ActivateLoading() const;

private:
    engine::Handle<APhaseScreen> _loadingScreen;
};

/// Loads the level's scene. Its parameters: level index, phase, user record, and whether this is the cold launch.
class Phase_loadNext final : public APhaseTransition {
public:
    using APhaseTransition::APhaseTransition;

    void OnSceneLoad() override;

private:
    void Enabled(const Dravik::Pack& data) override;
    void Disabled() override { _dataPhase = {}; }
    engine::Routine LoadWhenReleased() const;

    Dravik::Pack _dataPhase;
};

/// Announces the scene to its module, and serves the module's requests until the level ends.
class Phase_worker final : public APhaseTransition {
public:
    Phase_worker(PhaserObj& owner, APhaseScreen* loadingScreen, const GameData& gameData);

    void LoadSpecifiedLevelIndex(int levelIndex) override;

private:
    void Enabled(const Dravik::Pack& data) override;
    void Disabled() override;
    void Connect(engine::Handle<Dravik::EventBehaviour> newModule);
    void EventModuleHandler(Dravik::EventBehaviour& sender, const Dravik::ERespond& e);
    void OnPost(const Dravik::Pack& request) const;
    void OnQuestion(GetDataType question, const Dravik::ERespond::Reply& reply) const;
    void OnModuleEnd(const Dravik::Pack& request);

    engine::Handle<const GameData> gameData;
    engine::Handle<Dravik::EventBehaviour> module;
    int _currLevelIndex = 0;
};

/// Carries out a module's end. Its parameters: the kind of end, the next level's index, and the end screen's data.
class Phase_unload final : public APhaseTransition {
public:
    Phase_unload(PhaserObj& owner, APhaseScreen* loadingScreen, std::string transSceneName);

    /// The transition scene is there.
    void OnSceneLoad() override;

private:
    /// Back from an end screen.
    void Enabled() override;
    void Enabled(const Dravik::Pack& data) override;
    void TransitionIsPrepared() override;
    void ClearDataAndGotoNextPhase(bool restartCurrPhase);

    EndModuleType _callType = EndModuleType::None;
    int _nextPhaseIndex = kFollowingLevel;
    Dravik::Pack _data;
    std::string _transSceneName;
};

}  // namespace CorvelFramework
