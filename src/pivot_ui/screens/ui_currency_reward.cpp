/*
 * Pays the stage reward when the window opens, and pays a multiple of it again if the player
 * watches an ad. A click marks a claim as pending and starts the ad; the ad service and the
 * publisher both report to OnShowRewardCompleted, which pays the first report and then asks for
 * the next level. The isClaimPending flag is what holds this to one payment per claim.
 */
#include "pivot_ui/screens/ui_currency_reward.h"

#include "engine/core/text.h"
#include "events/ui_events.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "model/required_service.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/screens.h"
#include "sdk/ad_mediation.h"
#include "sdk/publisher.h"
#include "services/ads/ad_service.h"

namespace Tarvenhold::Pivot {

using namespace engine;
using Vinteral::AdService;

namespace {

constexpr std::string_view kPlacement = "win-screen-currency-reward";

}  // namespace

void UICurrencyReward::OnCreated() {
    claimRewardButton->clicked.Add(this, &UICurrencyReward::Button_OnWatchADClick);
    // Lifts the block once the ad closes, whether or not it paid.
    sdk::AdMediation::Instance().Rewarded().hidden.Add(this, [this](const auto&) { ScreenBlock->SetEnabled(false); });
}

void UICurrencyReward::OnOpen() {
    // With a PrevMaxExp of 200 and a share of 0.1, 20 is paid now; at a multiple of 3 the button
    // offers 60 more, 80 in total.
    const float amount = RequiredService<PlayerVosselContext>().playerLevelCtrl->PrevMaxExp() * currencyAmountOfMaxExp;
    m_currentReward = {currencyType, amount};
    // Drops a claim left from an earlier opening, so its late report cannot pay out the new
    // reward.
    isClaimPending = false;
    if (amount > 0) {
        GrantReward({m_currentReward});
        rewardText->SetText("+" + NumsEx::ToIncFormat(amount, IncNumFormat::CleanUntil_10000));
        rewardButtonText->SetText(Format(
            rewardBtnTextFormat, NumsEx::ToIncFormat(rewardMultiplyOnAD * amount, IncNumFormat::CleanUntil_10000)));
        currencyIco->SetSprite(CurrencyTypeEx::GetIcon(currencyType));
    }
    SetVisible(amount > 0);
}

void UICurrencyReward::SetVisible(bool visible) const {
    for (const Handle<Component>& widget : addtionalVisibleControl) {
        if (widget) widget->SetEnabled(visible);
    }
    currencyIco->SetEnabled(visible);
    rewardText->SetEnabled(visible);
    // The button also needs useRewardButton, which is off by default.
    claimRewardButton->GetNode().SetActive(visible && useRewardButton);
}

void UICurrencyReward::OnAdReadyChanged(bool ready) {
    const bool canClaim = ready && AdService::IsInternetAvailable();
    SetUsable(*claimRewardButton, *LoadingProcess, canClaim);
    ScreenBlock->SetEnabled(!canClaim);
}

void UICurrencyReward::Button_OnWatchADClick() {
    // Set before the call, so that a completion reported during it would still count.
    isClaimPending = true;
    const bool started =
        AdService::Instance()->ShowRewardedAd({this, &UICurrencyReward::OnShowRewardCompleted}, nullptr, kPlacement);
    ScreenBlock->SetEnabled(started);
    if (!started) {
        // No ad started, so the claim is withdrawn and the publisher is not asked.
        isClaimPending = false;
        return;
    }
    sdk::Publisher::Instance().ShowRewarded(kPlacement, {this, &UICurrencyReward::OnRewardResult});
}

void UICurrencyReward::OnRewardResult(bool ok) {
    // The offer goes away even when the publisher reports a failure.
    claimRewardButton->GetNode().SetActive(false);
    if (ok) OnShowRewardCompleted();
}

void UICurrencyReward::GrantReward(const CurrencyRewardPack& reward) {
    CurrencyPackEx::Transfer(reward.currencyPack);
}

void UICurrencyReward::OnShowRewardCompleted() {
    // Both the ad service and the publisher may report the one ad.
    if (!isClaimPending) return;
    // Cleared before paying, so that the second report returns above.
    isClaimPending = false;
    // A multiple below 1 counts as 1: with 0.5, a reward of 20 still pays another 20.
    m_currentReward.amount *= std::max(1.0F, rewardMultiplyOnAD);
    GrantReward({m_currentReward});
    Oxa::UIEvents::SendData(Screens::GoToNextLevel, ForceClickNextLevel{});
}

}  // namespace Tarvenhold::Pivot
