/*
 * Offers currency for a rewarded ad and pays at most once for each tap. Creation restores the
 * stored usage count, and opening recalculates the offer if the player's level has changed. A tap
 * marks a claim as pending and calls both the ad service and the publisher, whose reports meet in
 * Grant; that pays the current amount, stores the new count and works out the next offer.
 */
#include "pivot_ui/shop/ui_reward_currency.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/math/math.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/ui_events.h"
#include "model/economy/numbers_format_so.h"
#include "model/economy/packs.h"
#include "model/required_service.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/screens.h"
#include "sdk/publisher.h"
#include "services/ads/ad_service.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using Vinteral::AdService;

namespace {

constexpr std::string_view kPlacement = "shop-currency-reward";

// Both factors of the reward pass through here, since a negative one could turn the payout into a
// charge.
void RaiseToZero(float& value, std::string_view label) {
    if (value >= 0) return;
    Log::Warning("[UIRewardCurrency] {} не может быть отрицательным. Устанавливаем в 0.", label);
    value = 0;
}

}  // namespace

void UIRewardCurrency::OnCreated() {
    CheckFields();
    // Fewer than none would make the reward negative.
    rewardUsageCount = std::max(Prefs::GetInt(RewardUsageCountKey), 0);
    playerLevel = RequiredService<PlayerVosselContext>().playerLevelCtrl.get();
    rewardButton->clicked.Add(this, &UIRewardCurrency::OnRewardClick);
}

void UIRewardCurrency::CheckFields() {
    RaiseToZero(rewardIncreasePercentage, "Reward Increase Percentage");
    RaiseToZero(percentOfPlayerMaxEXP, "Percent Of Player Max EXP");
    if (!offerDescText) Log::Warning("[UIRewardCurrency] Ссылка на offerDescText не установлена.");
    if (!rewardButton) Log::Warning("[UIRewardCurrency] Ссылка на rewardButton не установлена.");
}

void UIRewardCurrency::OnOpen() {
    // The last level starts at -1, so the first opening at level 0 still fills in the text. Later
    // uses need no check here, because Grant refreshes the offer itself.
    if (playerLevel->Level() == lastPlayerLevel) return;
    RefreshOffer();
    lastPlayerLevel = playerLevel->Level();
}

void UIRewardCurrency::OnAdReadyChanged(bool ready) {
    SetUsable(*rewardButton, *LoadingProcess, ready && AdService::IsInternetAvailable());
}

void UIRewardCurrency::RefreshOffer() {
    // Growth is linear, not compound: after 2 uses at 0.15 the factor is 1.3, so a MaxExp of 200
    // and a share of 0.5 give 130.
    const float growth = rewardIncreasePercentage * static_cast<float>(rewardUsageCount) + 1;
    rewardAmount = playerLevel->MaxExp() * percentOfPlayerMaxEXP * growth;
    offerDescText->SetText(Format(offerDescFormat, NumsEx::ToIncFormat(rewardAmount, IncNumFormat::CleanUntil_10000)));
}

void UIRewardCurrency::OnRewardClick() {
    Oxa::UIEvents::HideWindow(Screens::Tutorial_PStatsShop);
    // Set before either request, so that a report arriving during the calls finds the claim open.
    isClaimPending = true;
    AdService::Instance()->ShowRewardedAd({this, &UIRewardCurrency::Grant}, nullptr, kPlacement);
    sdk::Publisher::Instance().ShowRewarded(kPlacement, {this, &UIRewardCurrency::OnRewardResult});
}

void UIRewardCurrency::OnRewardResult(bool earned) {
    if (earned) Grant();
}

void UIRewardCurrency::Grant() {
    // Both the ad service and the publisher may report the one ad.
    if (!isClaimPending) return;
    isClaimPending = false;
    CurrencyPackEx::Transfer({currencyType, rewardAmount});
    // Saturation holds the count at the largest int; wrapping to a negative would make OnCreated
    // start again from 0.
    rewardUsageCount = AddSaturated(rewardUsageCount, 1);
    Prefs::SetInt(RewardUsageCountKey, rewardUsageCount);
    Prefs::Save();
    RefreshOffer();
}

}  // namespace Tarvenhold::Pivot
