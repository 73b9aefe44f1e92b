#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/windows/ui_window_base.h"
#include "pivot/interactive/booster_records.h"

namespace Oxa::inline Events {
class LESAggregator;
}

namespace Tarvenhold::Pivot {

/// Offers a map booster, free or for an ad. With a hub on its object it raises `OnShow` and `OnHide`, and after
/// `OnHide` stays open until content raises `PickUp`.
class UIBoosterOfferScreen final : public Oxa::UIWindowBase {
public:
    void OnCreated() override;
    void OnOpen() override;

private:
    bool RequestToClose() override;
    void OnOfferRequest(const BoosterOfferRequest& request);
    void Close_OnClick() { CloseInternal(false); }
    void FreeClaim_OnClick() { CloseInternal(true); }
    void RewardClaim_OnClick();
    /// The ad claim greys out while no ad can be shown, as every other ad button does.
    void OnAdReadyChanged(bool ready) { rewardClaimBtn->SetInteractable(ready); }
    void CloseInternal(bool isSuccess);
    void CloseOnAnimatedInternal();

    BoosterOfferRequest requestData;
    engine::Handle<Oxa::LESAggregator> lESAggregator;
    bool m_isCloseAnimPlaying = false;
    bool m_CanCloseWindow = false;

    engine::Handle<engine::ui::Image> icoImage;
    engine::Handle<engine::ui::Text> nameText;
    engine::Handle<engine::ui::Text> descText;
    engine::Handle<engine::ui::Button> closeBtn;
    engine::Handle<engine::ui::Button> freeClaimBtn;
    engine::Handle<engine::ui::Button> rewardClaimBtn;
    ENGINE_FIELDS(UIBoosterOfferScreen, icoImage, nameText, descText, closeBtn, freeClaimBtn, rewardClaimBtn)
};

}  // namespace Tarvenhold::Pivot
