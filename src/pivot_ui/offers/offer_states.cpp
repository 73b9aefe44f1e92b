/*
 * Runs the cycle of an offer through five states. The selector picks an offer and fixes its
 * amount, and the preview counts down to the cooldown, which leads back to the selector. Clicks
 * move between the preview and the full offer, and a rewarded ad leads on to the payout. The offer
 * and its amount pass between states through the shared Context, while each state keeps its own
 * timer.
 */
#include "pivot_ui/offers/offer_states.h"

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "events/ui_events.h"
#include "model/economy/packs.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/interactive/booster_records.h"
#include "pivot/screens.h"
#include "toolkit/utils/array_utils.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void UIInteractiveReward::NextOfferSelector::Enter() {
    std::vector<OfferInfo>& offers = Context().offersList;
    // Each offer comes once per round. With three offers the index runs 0, 1, 2, and the next step
    // reshuffles and starts again at 0.
    if (++offerIndex >= std::ssize(offers)) {
        Oxa::ArrayUtils::RandomSort(offers);
        offerIndex = 0;
    }
    const OfferInfo& offer = offers[offerIndex];
    // The amount must be set before the preview starts, because the preview prints it and the
    // payout later grants the same number.
    Context().currentOfferRewardAmount =
        GetOfferRewardAmount(offer, *Owner().playerContext, Owner().enemiesAvgExpStats);
    Context().currentOffer = offer;
    GotoState<RewardPreview>();
}

void UIInteractiveReward::RewardPreview::Enter() {
    Owner().ShowOfferPreview(Context().currentOffer.value());
    // On return from the full offer the countdown goes on: 12 seconds left of 20 are still 12. Any
    // other entry starts it afresh.
    if (!IsPreviosState<RewardFull>()) totalTime = timeLeft = Context().offerShowTime;
    RefreshBar();
}

void UIInteractiveReward::RewardPreview::Execute() {
    timeLeft -= Time::Delta();
    RefreshBar();
    if (timeLeft <= 0) GotoState<RewardOnCD>();
}

void UIInteractiveReward::RewardPreview::RefreshBar() const {
    Owner().previewfillImage->SetFillAmount(timeLeft / totalTime);
}

void UIInteractiveReward::RewardRecieve::Enter() {
    Owner().HideAll();
    // Only a stat boost raises this again. For money, experience or no offer at all it stays 0, so
    // the Execute call below moves straight to the cooldown.
    timeLeft = 0;
    isStatReward = false;
    rewardOffer = Context().currentOffer;
    if (rewardOffer) Grant(*rewardOffer, Context().currentOfferRewardAmount);
    Execute();
}

void UIInteractiveReward::RewardRecieve::Grant(const OfferInfo& offer, float amount) {
    switch (offer.rewardType) {
        case OfferInfo::RewardType::Currency: return CurrencyPackEx::Transfer({offer.currencyType, amount});
        case OfferInfo::RewardType::Exp: return Owner().playerContext->playerLevelCtrl->AddExp(amount);
        case OfferInfo::RewardType::StatBooster:
            isStatReward = true;
            timeLeft = totalTime = offer.duration;
            // The same layer serves every boost, so without this an earlier boost's stat would
            // come back along with the new one.
            statsLayer->Clear();
            statsLayer->Set(StatLayerType::Base, offer.statType, amount);
            return statsLayer->AttachToPlayer();
    }
}

void UIInteractiveReward::RewardRecieve::Execute() {
    timeLeft -= Time::Delta();
    // Time is left here only during a boost, so the UI message is never sent without an offer to
    // read.
    timeLeft <= 0 ? GotoState<RewardOnCD>() : SendStatBoostStateToUI(false);
}

void UIInteractiveReward::RewardRecieve::Exit() {
    // Leaving ends a boost even if it has time left, as when the window is opened again. Money and
    // experience attach no layer and have nothing to undo.
    if (!isStatReward) return;
    statsLayer->DetachFromPlayer();
    SendStatBoostStateToUI(true);
}

void UIInteractiveReward::RewardRecieve::SendStatBoostStateToUI(bool forceInactive) const {
    Oxa::UIEvents::SendData(Screens::GameScreen, BoosterState{.instanceID = statBoostID,
                                                              .isBoostActive = timeLeft > 0 && !forceInactive,
                                                              .statType = rewardOffer.value().statType,
                                                              .duration = totalTime,
                                                              .timeLeft = timeLeft});
}

void UIInteractiveReward::RewardOnCD::Enter() {
    timeLeft = Context().offerCDTime;
    Owner().HideAll();
}

void UIInteractiveReward::RewardOnCD::Execute() {
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) GotoState<NextOfferSelector>();
}

}  // namespace Tarvenhold::Pivot
