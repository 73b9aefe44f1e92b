/*
 * Alternates between two states: a wait of random length with the panel hidden, and an offer of
 * random length with a countdown bar. Both work on the component's shared context, where the offer
 * leaves the reward that is paid out after a successful ad. FixedUpdate drives the machine while
 * the component is active, and an ad's result, good or bad, starts a new wait.
 */
#include "classic/screens/ui_auto_game_reward.h"

#include "classic/random_choice.h"
#include "classic/scene/ads_settings_so.h"
#include "classic/scene/game_context.h"
#include "classic/screens.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "model/economy/currencies.h"
#include "pivot/world_ui/mini_bars.h"
#include "pivot_ui/controls/ui_progress_bar.h"
#include "sdk/publisher.h"

using namespace engine;

namespace Tarvenhold::Classic {

namespace {

using OfferState = Oxa::StateBase<UIAutoGameReward, UIAutoGameRewardContext>;

class WaitForAD final : public OfferState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override {}

private:
    // A point on the Time::Now() clock, not a remaining duration; the times in ActiveAD are of the
    // same kind.
    float showTime = 0;
};

class ActiveAD final : public OfferState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override { Context().adPanel->SetActive(false); }

private:
    float startTime = 0;
    float hideTime = 0;
};

void WaitForAD::Enter() {
    // Needed although ActiveAD hides the panel on exit: the first wait has no offer before it.
    Context().adPanel->SetActive(false);
    // A delay range of [30, 60] entered at 100 gives a show time between 130 and 160.
    showTime = Time::Now() + RandomRange(Context().adSettings->autoGameReward.showAdDelayRange);
}

void WaitForAD::Execute() {
    if (Time::Now() >= showTime) GotoState<ActiveAD>();
}

void ActiveAD::Enter() {
    UIAutoGameRewardContext& context = Context();
    const AutoGameReward& settings = context.adSettings->autoGameReward;
    startTime = Time::Now();
    hideTime = startTime + RandomRange(settings.offerDurationRange);

    const float spent = GameContext::Instance().GetCurrencies().GetTotalSpended(CurrencyType::Soft);
    // Rolled once per offer, so the amount stays the same while the panel is open.
    context.rewardPack = {CurrencyType::Soft, settings.GetRewardAmount(spent)};
    context.adPanel->SetActive(true);
    context.currencyBar->Init(context.rewardPack);
    // Sets the bar at once, so the panel does not show the last offer's remainder until the next
    // update.
    Execute();
}

void ActiveAD::Execute() {
    // The share of time left: an offer from 100 to 120 gives 1 - 0.25 = 0.75 at 105.
    Context().timeLeftProgressBar->Set(1 - InverseLerp(startTime, hideTime, Time::Now()), 1);
    if (Time::Now() >= hideTime) GotoState<WaitForAD>();
}

}  // namespace

void UIAutoGameReward::OnCreate() {
    context.showADButton->clicked.Add(this, &UIAutoGameReward::ShowAD);
    // Not among the context's ENGINE_FIELDS, so it is set here; both states read it on entry,
    // which means SetActive(true) must come after this.
    context.adSettings = &GameContext::Instance().ADsSettings();
    stateMachine.AddState<WaitForAD>();
    stateMachine.AddState<ActiveAD>();
}

void UIAutoGameReward::SetActive(bool active) {
    isActive = active;
    if (active) stateMachine.GotoState<WaitForAD>();
}

void UIAutoGameReward::FixedUpdate() {
    if (isActive) stateMachine.DoUpdate();
}

void UIAutoGameReward::ShowAD() {
    sdk::Publisher::Instance().ShowRewarded(ADConstants::REWARD_GAME_SCREEN_REWARD,
                                            {this, &UIAutoGameReward::HandleADResult});
}

void UIAutoGameReward::HandleADResult(bool success) {
    // The pack paid is the one last shown on currencyBar, since ActiveAD::Enter sets both
    // together.
    success ? CurrencyPackEx::Transfer(context.rewardPack) : RequestShow(Screens::NoAds);
    stateMachine.GotoState<WaitForAD>();
    Log::Info("UIAutoGameReward HandleADResult. Success: {}", BoolText(success));
}

}  // namespace Tarvenhold::Classic
