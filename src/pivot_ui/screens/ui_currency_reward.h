#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/windows/window_handlers.h"
#include "model/economy/packs.h"
#include "pivot_ui/offers/rewarded_ad_widget.h"

namespace Tarvenhold::Pivot {

/// A pay of the next-level window, on its way to the wallet.
struct CurrencyRewardPack {
    CurrencyPack currencyPack;
};

/// Pays for a completed stage as its window opens, and offers a multiple on top for an ad.
class UICurrencyReward final : public RewardedAdWidget,
                               public Oxa::IWindowCreatedHandler,
                               public Oxa::IWindowOpenHandler {
public:
    void OnCreated() override;
    void OnOpen() override;

private:
    void OnAdReadyChanged(bool ready) override;
    void SetVisible(bool visible) const;
    void Button_OnWatchADClick();
    void OnRewardResult(bool ok);
    void OnShowRewardCompleted();
    static void GrantReward(const CurrencyRewardPack& reward);

    CurrencyPack m_currentReward;
    /// From the claim's start until its ad pays.
    bool isClaimPending = false;

    engine::Handle<engine::ui::Image> currencyIco;
    engine::Handle<engine::ui::Text> rewardText;
    engine::Handle<engine::ui::Button> claimRewardButton;
    engine::Handle<engine::ui::Text> rewardButtonText;
    std::vector<engine::Handle<engine::Component>> addtionalVisibleControl;
    CurrencyType currencyType = CurrencyType::Soft;
    /// The pay, as a share of the stage's experience.
    float currencyAmountOfMaxExp = 0.1F;
    bool useRewardButton = false;
    std::string rewardBtnTextFormat = "Get X{0}";
    float rewardMultiplyOnAD = 3;
    engine::Handle<engine::ui::Image> LoadingProcess;
    engine::Handle<engine::ui::Image> ScreenBlock;
    ENGINE_FIELDS(UICurrencyReward, currencyIco, rewardText, claimRewardButton, rewardButtonText,
                  addtionalVisibleControl, currencyType, currencyAmountOfMaxExp, useRewardButton, rewardBtnTextFormat,
                  rewardMultiplyOnAD, LoadingProcess, ScreenBlock)
};

}  // namespace Tarvenhold::Pivot
