/*
 * Sells one rage charge for a rewarded ad. A click asks the ad service for an ad, and its
 * completion adds the charge to the UIRageModeReward found in the scene, which keeps and saves the
 * count; this widget merely displays it.
 */
#include "pivot_ui/rage/ui_rage_mode_charge_reward.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads/ad_service.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using Vinteral::AdService;

void UIRageModeChargeReward::OnCreated() {
    _rageModeReward = Scenes::Find<UIRageModeReward>();
    // Leaves before the click handler is added, so OnAdCompleted cannot run without a rage button
    // to credit.
    if (!_rageModeReward) return Log::Error("UIRageModeRewardNew not found in the scene!");
    rewardButton->clicked.Add(this, &UIRageModeChargeReward::OnRewardClick);
}

void UIRageModeChargeReward::OnOpen() {
    offerDescText->SetText(offerDescFormat);
    ShowCharges();
}

void UIRageModeChargeReward::OnAdReadyChanged(bool ready) {
    SetUsable(*rewardButton, *LoadingProcess, ready && AdService::IsInternetAvailable());
}

void UIRageModeChargeReward::OnRewardClick() {
    const bool started =
        AdService::Instance()->ShowRewardedAd({this, &UIRageModeChargeReward::OnAdCompleted},
                                              {this, &UIRageModeChargeReward::OnAdFailed}, "shop-RageModeCharg-reward");
    // An ad that does not start is handled like one that fails later: it is logged and no charge
    // is given.
    started ? Log::Info("Rewarded ad started for Rage Mode Charge.") : OnAdFailed();
}

void UIRageModeChargeReward::OnAdCompleted() {
    _rageModeReward->AddCharge();
    // Must follow AddCharge, as it reads the new count back.
    ShowCharges();
    Log::Info("Rage Mode Charge added successfully.");
}

void UIRageModeChargeReward::ShowCharges() const {
    if (chargesText && _rageModeReward) chargesText->SetText(std::to_string(_rageModeReward->Charges()));
}

void UIRageModeChargeReward::OnAdFailed() {
    Log::Info("Failed to show rewarded ad for Rage Mode Charge.");
}

}  // namespace Tarvenhold::Pivot
