/*
 * Unlocks the rage button, keeps its charges and starts rages. Meals lead to TryUnlock, which
 * shows the button for the first time, saves that fact and opens the tutorial; later runs show it
 * from OnOpen. A press spends a charge or plays an ad, and then StartRage hands over to the state
 * machine. Changes to the charges go through SetCharges, which keeps the saved count, the display
 * and the button in step.
 */
#include "pivot_ui/rage/ui_rage_mode_reward.h"

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "events/event_aggregator.h"
#include "events/ui_events.h"
#include "model/required_service.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/boot/rage_mode_settings_so.h"
#include "pivot/enemies/enemy_events.h"
#include "pivot/screens.h"
#include "pivot_ui/rage/rage_states.h"
#include "services/ads/ad_service.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using Oxa::EventAggregator;

void UIRageModeReward::OnCreate() {
    RewardedAdWidget::OnCreate();
    // The listeners use _settings and playerContext, so OnCreated must have run before the first
    // meal.
    Scenes::Loaded().Add(this, [this](const std::string&) { ListenForMeals(); });
}

void UIRageModeReward::OnCreated() {
    _settings = &RequiredService<RageModeSettingsSO>();
    // The initial charges count only until a number has been saved.
    _currentCharges = Prefs::GetInt(CHARGES_SAVE_KEY, _settings->InitialCharges());
    _isTutorialTriggered = Prefs::GetInt(TUTORIAL_SAVE_KEY) == 1;
    _rageModeButton->clicked.Add(this, &UIRageModeReward::OnRageModeButtonClick);
    _stateMachine.AddState<PreparedState>();
    _stateMachine.AddState<ActiveState>();
    _stateMachine.AddState<CooldownState>();
    playerContext = &RequiredService<PlayerVosselContext>();
    // A level change ends a running rage early; in the other states it does nothing.
    playerContext->playerLevelCtrl->OnLevelChangedEvent.Add(this, [this](int) { InterruptRageMode(); });
    _containerCanvasGroup->SetShown(false);
    _vignette->SetShown(false);
}

void UIRageModeReward::OnOpen() {
    if (!IsLevelReached() || !_isTutorialTriggered) return _containerCanvasGroup->SetShown(false);
    ShowContainer();
    // A tutorial that an earlier run left unfinished goes on; a finished one closes at once.
    if (!std::exchange(hasOfferedTutorial, true)) Oxa::UIEvents::ShowWindow(Screens::Tutorial_RageMode);
}

void UIRageModeReward::OnAdReadyChanged(bool ready) {
    // A held charge needs no ad, so it keeps the button live without one.
    SetUsable(*_rageModeButton, *LoadingProcess, ready || _currentCharges > 0);
}

// Before the unlock this is false, as the container is hidden and the machine has not entered
// PreparedState.
bool UIRageModeReward::CanFire() const {
    return _containerCanvasGroup->Interactable() && _stateMachine.IsCurrentState<PreparedState>() &&
           _rageModeButton->Interactable();
}

void UIRageModeReward::InterruptRageMode() {
    // Without this check, a level change would put a ready button into cooldown.
    if (_stateMachine.IsCurrentState<ActiveState>()) _stateMachine.GotoState<CooldownState>();
}

// A special enemy's defeat and an ordinary meal each have their own share of experience to reach.
void UIRageModeReward::ListenForMeals() {
    EventAggregator::AddListener<SpecialEnemyDefeatedEvent>(
        this, [this](const auto&) { TryUnlock(_settings->RequiredExpPercent()); });
    EventAggregator::AddListener<OnEnemyEated>(
        this, [this](const auto&) { TryUnlock(_settings->RequiredExpPercentForce()); });
}

bool UIRageModeReward::IsLevelReached() const {
    // An opening level of 3 is reached at stored level 2.
    return playerContext->StoredLevel() + 1 >= _settings->OpenAtPlayerLevel();
}

// Unlocks once per save. With a share of 0.5 and a MaxExp of 200, a meal at 99 experience does
// nothing and one at 100 unlocks.
void UIRageModeReward::TryUnlock(float requiredExpShare) {
    const VosselPlayerLevel& level = *playerContext->playerLevelCtrl;
    if (_isTutorialTriggered || !IsLevelReached() || level.CurrExp() < level.MaxExp() * requiredExpShare) return;
    ShowContainer();
    _isTutorialTriggered = true;
    Prefs::SetInt(TUTORIAL_SAVE_KEY, 1);
    Prefs::Save();
    // Keeps OnOpen from offering the same tutorial a second time in this run.
    hasOfferedTutorial = true;
    Oxa::UIEvents::ShowWindow(Screens::Tutorial_RageMode);
}

void UIRageModeReward::ShowContainer() {
    _containerCanvasGroup->SetShown(true);
    // Enters PreparedState on the first showing only, so that reopening the window does not cut
    // short a rage or a cooldown.
    if (std::exchange(_isWaitingForInit, false)) _stateMachine.GotoState<PreparedState>();
}

void UIRageModeReward::OnRageModeButtonClick() {
    // OnAdReadyChanged sets the button without regard to the state, so a press has to be checked
    // here.
    if (!_stateMachine.IsCurrentState<PreparedState>()) return;
    if (_currentCharges > 0) {
        UseCharge();
        StartRage();
    } else {
        // The rage starts from the completion callback, so an ad that fails or does not start
        // changes nothing.
        Vinteral::AdService::Instance()->ShowRewardedAd({this, &UIRageModeReward::StartRage}, nullptr, "game-RageMode");
    }
}

void UIRageModeReward::StartRage() {
    _stateMachine.GotoState<ActiveState>();
}

// Going from 1 to 0 swaps the number for the ad icon, and from then on the button depends on an ad
// being ready.
void UIRageModeReward::SetCharges(int count) {
    _currentCharges = count;
    Prefs::SetInt(CHARGES_SAVE_KEY, count);
    RefreshChargeDisplay();
    RefreshAdReadiness();
}

void UIRageModeReward::RefreshChargeDisplay() const {
    const bool hasCharge = _currentCharges > 0;
    _amountText->GetNode().SetActive(hasCharge);
    _adIcon->SetActive(!hasCharge);
    if (hasCharge) _amountText->SetText(std::to_string(_currentCharges));
}

}  // namespace Tarvenhold::Pivot
