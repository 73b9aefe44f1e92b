#pragma once

#include "engine/content/fields.h"
#include "events/windows/window_handlers.h"
#include "model/enums.h"
#include "pivot_ui/offers/rewarded_ad_widget.h"

namespace engine::ui {
class Text;
}

namespace Tarvenhold::Pivot {

class VosselPlayerLevel;

/// The shop's offer of money for an ad. The amount follows the player's level, and grows with every use.
class UIRewardCurrency final : public RewardedAdWidget,
                               public Oxa::IWindowCreatedHandler,
                               public Oxa::IWindowOpenHandler {
public:
    static constexpr std::string_view RewardUsageCountKey = "UIRewardCurrency_UsageCount";

private:
    void OnCreated() override;
    void OnOpen() override;
    void OnAdReadyChanged(bool ready) override;

    void CheckFields();
    void RefreshOffer();
    void OnRewardClick();
    void OnRewardResult(bool earned);
    void Grant();

    engine::Handle<VosselPlayerLevel> playerLevel;
    int rewardUsageCount = 0;
    int lastPlayerLevel = -1;
    float rewardAmount = 0;
    /// Set by a tap on the offer and cleared by whichever report of its ad pays first.
    bool isClaimPending = false;

    engine::Handle<engine::ui::Button> rewardButton;
    engine::Handle<engine::ui::Text> offerDescText;
    engine::Handle<engine::ui::Image> LoadingProcess;
    std::string offerDescFormat = "GET +{0}";
    /// The base amount, as a share of the experience that the level takes.
    float percentOfPlayerMaxEXP = 0;
    CurrencyType currencyType = CurrencyType::Soft;
    /// What each use adds, as a share of the base amount.
    float rewardIncreasePercentage = 0.15F;
    ENGINE_FIELDS(UIRewardCurrency, rewardButton, offerDescText, LoadingProcess, offerDescFormat, percentOfPlayerMaxEXP,
                  currencyType, rewardIncreasePercentage)
};

}  // namespace Tarvenhold::Pivot
