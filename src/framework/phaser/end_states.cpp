/*
 * Runs an end screen from its activation to its finish event, then fades the cover in and goes on
 * to `Phase_unload`. The hidden screen is reused at each entry.
 */
#include "framework/phaser/end_states.h"

#include "engine/core/log.h"

#include "framework/phaser/transitions.h"
#include "framework/screens/black_cover.h"

namespace CorvelFramework {

using namespace engine;

AEndState::AEndState(PhaserObj& owner, const AGameScreen* screen, PhaseScreenType type) : Abase_phaser(owner) {
    APhaseScreen* made = owner.MakeScreen(screen, type);
    // The default screens are only known as `APhaseScreen`, so the type is checked here and a
    // wrong one is destroyed.
    _gameScreen = dynamic_cast<AGameScreen*>(made);
    if (made && !_gameScreen) {
        Log::Error("The default {} screen {} is no AGameScreen; none is used", EnumName(type), made->GetNode().Name());
        made->GetNode().Destroy();
    }
    if (_gameScreen) _gameScreen->GetNode().SetActive(false);
}

void AEndState::Enabled(const Dravik::Pack& data) {
    // Without a screen there is nothing to wait for.
    if (!_gameScreen)
        return StateOwner.Cover().Show(kFadeSeconds, StateOwner._LevelIndex, {this, &AEndState::OnCovered});
    _gameScreen->GetNode().SetActive(true);
    _gameScreen->AddEventListener({this, &AEndState::OnScreenEvent});
    _gameScreen->Activate(data);
}

void AEndState::OnScreenEvent(Dravik::EventBehaviour&, const Dravik::ERespond& e) {
    if (e.EnumType() != Dravik::DispatchedType::Process_End_Finish) return;
    // The next entry adds the listener again.
    _gameScreen->RemoveEventListener({this, &AEndState::OnScreenEvent});
    StateOwner.Cover().Show(kFadeSeconds, StateOwner._LevelIndex, {this, &AEndState::OnCovered});
}

void AEndState::OnCovered() {
    if (_gameScreen) _gameScreen->GetNode().SetActive(false);
    // Passes no data, which selects the `Phase_unload::Enabled` that continues with the ending it
    // remembered.
    GotoState<Phase_unload>();
}

}  // namespace CorvelFramework
