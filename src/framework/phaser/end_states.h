#pragma once

#include "framework/phaser/phaser_obj.h"

namespace CorvelFramework {

/// Shows an end screen until it says that it is done. The screen is made once, and kept.
class AEndState : public Abase_phaser {
public:
    AEndState(PhaserObj& owner, const AGameScreen* screen, PhaseScreenType type);

private:
    void Enabled(const Dravik::Pack& data) override;
    void OnScreenEvent(Dravik::EventBehaviour&, const Dravik::ERespond& e);
    void OnCovered();

    engine::Handle<AGameScreen> _gameScreen;
};

class OnLose final : public AEndState {
public:
    using AEndState::AEndState;

private:
    void Disabled() override { StateOwner.ReloadUserProgress(); }
};

class OnWin final : public AEndState {
public:
    using AEndState::AEndState;

private:
    void Disabled() override { StateOwner.SaveUserProgress(); }
};

}  // namespace CorvelFramework
