#include "framework/phaser/end_states.h"

#include "framework/phaser/transitions.h"
#include "framework/screens/black_cover.h"

namespace CorvelFramework {

using namespace engine;

AEndState::AEndState(PhaserObj& owner, const AGameScreen* screen, PhaseScreenType type)
    : Abase_phaser(owner), _gameScreen(dynamic_cast<AGameScreen*>(owner.MakeScreen(screen, type))) {
    _gameScreen->GetNode().SetActive(false);
}

void AEndState::Enabled(const Dravik::Pack& data) {
    _gameScreen->GetNode().SetActive(true);
    _gameScreen->AddEventListener({this, &AEndState::OnScreenEvent});
    _gameScreen->Activate(data);
}

void AEndState::OnScreenEvent(Dravik::EventBehaviour&, const Dravik::ERespond& e) {
    if (e.EnumType() != Dravik::DispatchedType::Process_End_Finish) return;
    _gameScreen->RemoveEventListener({this, &AEndState::OnScreenEvent});
    StateOwner.Cover().Show(kFadeSeconds, StateOwner._LevelIndex, {this, &AEndState::OnCovered});
}

void AEndState::OnCovered() {
    _gameScreen->GetNode().SetActive(false);
    GotoState<Phase_unload>();
}

}  // namespace CorvelFramework
