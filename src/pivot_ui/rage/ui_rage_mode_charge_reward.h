#pragma once

#include "pivot_ui/rage/ui_rage_mode_reward.h"

namespace Tarvenhold::Pivot {

/// The shop's offer of one rage charge for an ad. Its window must be created after the rage button's.
class UIRageModeChargeReward final : public RewardedAdWidget,
                                     public Oxa::IWindowCreatedHandler,
                                     public Oxa::IWindowOpenHandler {
private:
    void OnCreated() override;
    void OnOpen() override;
    void OnAdReadyChanged(bool ready) override;

    void OnRewardClick();
    void OnAdCompleted();
    void OnAdFailed();
    void ShowCharges() const;

    engine::Handle<UIRageModeReward> _rageModeReward;

    engine::Handle<engine::ui::Button> rewardButton;
    engine::Handle<engine::ui::Text> offerDescText;
    /// Optional: the charges held, so that a bought one shows at once, even while the rage button is still locked.
    engine::Handle<engine::ui::Text> chargesText;
    engine::Handle<engine::ui::Image> LoadingProcess;
    std::string offerDescFormat = "Watch Ad to get +1 Rage Mode Charge";
    ENGINE_FIELDS(UIRageModeChargeReward, rewardButton, offerDescText, chargesText, LoadingProcess, offerDescFormat)
};

}  // namespace Tarvenhold::Pivot
