/*
 * Shows one booster offer and reports the player's answer through the callback that came with the
 * request. A request fills the card; the claim buttons, the close button and RequestToClose all
 * lead to CloseInternal, which answers and starts the hiding. CloseOnAnimatedInternal then hides
 * the window, at the PickUp event or at once without a hub. m_isCloseAnimPlaying and
 * m_CanCloseWindow record how far this has come.
 */
#include "pivot_ui/boosters/ui_booster_offer_screen.h"

#include "events/local/les_aggregator.h"
#include "events/local/les_callback.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "services/ads/ad_service.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;
using namespace Oxa;

void UIBoosterOfferScreen::OnCreated() {
    RegisterDataListener<BoosterOfferRequest>(this, &UIBoosterOfferScreen::OnOfferRequest);
    closeBtn->clicked.Add(this, &UIBoosterOfferScreen::Close_OnClick);
    freeClaimBtn->clicked.Add(this, &UIBoosterOfferScreen::FreeClaim_OnClick);
    rewardClaimBtn->clicked.Add(this, &UIBoosterOfferScreen::RewardClaim_OnClick);
    Vinteral::AdService::Instance()->OnCanShowRewardedAdChanged.Add(this, &UIBoosterOfferScreen::OnAdReadyChanged);
    lESAggregator = GetComponent<LESAggregator>();
    if (!lESAggregator) return;
    LESAggregatorCallbackEx::AddCallback(*lESAggregator, BoosterEvents::PickUp,
                                         {this, &UIBoosterOfferScreen::CloseOnAnimatedInternal});
}

void UIBoosterOfferScreen::OnOpen() {
    if (lESAggregator) lESAggregator->Invoke(BoosterEvents::OnShow);
    // Cancels a closing that is under way: a PickUp that still arrives from it finds the flag
    // cleared and does nothing.
    m_isCloseAnimPlaying = false;
    m_CanCloseWindow = true;
}

void UIBoosterOfferScreen::OnOfferRequest(const BoosterOfferRequest& request) {
    // A booster touched again while its card is closing opens the card again, which would otherwise close under
    // the new offer and leave its buttons covered until then.
    if (m_isCloseAnimPlaying) OnOpen();
    requestData = request;
    // Exactly one of the two claim buttons shows.
    freeClaimBtn->GetNode().SetActive(request.isFreeOffer);
    rewardClaimBtn->GetNode().SetActive(!request.isFreeOffer);
    // The event tells only of changes, so the present state is asked for here.
    OnAdReadyChanged(Vinteral::AdService::Instance()->CanShowRewardedAd());
    descText->SetText(request.description);
    const auto shop = ServicesStorage::GetService<PlayerUpgradeShopSO>();
    if (const StatUpgradeData* upgrade = shop ? shop->FindUpgrade(request.statType) : nullptr) {
        icoImage->SetSprite(upgrade->statSprite);
        nameText->SetText(upgrade->name);
    }
}

void UIBoosterOfferScreen::RewardClaim_OnClick() {
    // The card stays open until the ad service calls back.
    Vinteral::AdService::Instance()->ShowRewardedAd({this, [this] { CloseInternal(true); }}, nullptr, "booster-reward");
}

bool UIBoosterOfferScreen::RequestToClose() {
    // Refuses while the hiding runs. A first request starts the hiding and is refused too, as the
    // window goes later. True is returned only once CloseOnAnimatedInternal has set
    // m_CanCloseWindow, with the other flag still set.
    if (!m_CanCloseWindow) return false;
    if (m_isCloseAnimPlaying) return true;
    CloseInternal(false);
    return false;
}

void UIBoosterOfferScreen::CloseInternal(bool isSuccess) {
    // A copy, since a new request overwrites requestData while the callback runs.
    const auto callback = requestData.requestResultCallback;  // it may bring a new request
    callback(isSuccess);
    m_isCloseAnimPlaying = true;
    m_CanCloseWindow = false;
    // The flags must be set by now, because CloseOnAnimatedInternal does nothing unless a closing
    // is marked, and without a hub it runs right here.
    lESAggregator ? lESAggregator->Invoke(BoosterEvents::OnHide) : CloseOnAnimatedInternal();
}

void UIBoosterOfferScreen::CloseOnAnimatedInternal() {
    if (!m_isCloseAnimPlaying) return;  // opened again in the meantime
    m_CanCloseWindow = true;
    HideWindow();
}

}  // namespace Tarvenhold::Pivot
