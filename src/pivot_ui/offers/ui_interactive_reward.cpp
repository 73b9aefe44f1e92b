/*
 * Drives the gift box on the game screen: it values offers, shows them and turns window events and
 * clicks into state changes. OnCreated wires the buttons and registers the states, the first
 * sufficient OnOpen starts the cycle, and each window update advances it. The states call back
 * into the Show methods and HideAll, so the views change only with the state. Every shown amount
 * comes from the shared context, where the selector stored it.
 */
#include "pivot_ui/offers/ui_interactive_reward.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "model/required_service.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/spawn/spawn_enemies_planner.h"
#include "pivot_ui/offers/offer_states.h"
#include "services/ads/ad_service.h"

namespace Tarvenhold::Pivot {

using namespace engine;

namespace {

using OfferInfo = UIInteractiveReward::OfferInfo;
using RewardType = OfferInfo::RewardType;

float FarmedExp(const OfferInfo& offer, const StatsComparer& stats, const AvgExpStats& enemies) {
    // The medium tier sets the rate unless it yields no experience; then the low tier stands in.
    const EnemiesAvgStats& prey = enemies.mediumTier.avgExp == 0 ? enemies.lowTier : enemies.mediumTier;
    const float damage = stats[StatType::Damage];
    // The first tentacle is the base damage itself. The clamp keeps a count of 0 from lowering it.
    const float extraTentacles = std::max(0.0F, (stats[StatType::TentaclesCount] - 1) * offer.rentaclesMult);
    // With 10 damage, 3 tentacles and a factor of 0.5, the extra is 1 and the total 20 a second.
    // Prey of 40 health then takes 2 seconds, and 30 seconds at 4 experience each bring 60.
    const float secondsEach = prey.avgHealth / (damage + damage * extraTentacles);
    const float amount = offer.farmTime * prey.avgExp / secondsEach;
    // With no enemies known it is not a number, which must never reach the saved experience.
    return amount > 0 ? amount : 0;
}

}  // namespace

float UIInteractiveReward::GetOfferRewardAmount(const OfferInfo& offer, const PlayerVosselContext& player,
                                                const AvgExpStats& enemies) {
    const float maxExp = player.playerLevelCtrl->MaxExp();
    switch (offer.rewardType) {
        case RewardType::Currency: return maxExp * offer.percentOfP1MaxEXP;
        case RewardType::Exp:
            // The cap follows the level: if it takes 100 experience, a share of 0.33 cuts a farmed
            // 60 down to 33.
            return std::min(FarmedExp(offer, player.statsComparer, enemies), maxExp * offer.percentOfPlayerMaxEXP);
        case RewardType::StatBooster: return offer.statValue;
    }
    return 0;
}

void UIInteractiveReward::OnCreated() {
    playerContext = &RequiredService<PlayerVosselContext>();
    HideAll();
    // With no offers the buttons stay unwired and no state is registered. OnOpen repeats this
    // test, so it never enters a state that does not exist.
    if (context.offersList.empty()) return Log::Warning("[UIInteractiveReward] No Offers to show");

    previewShowOfferBtn->clicked.Add(this, &UIInteractiveReward::OnOfferPreview_Click);
    fullOfferCloseBtn->clicked.Add(this, &UIInteractiveReward::OnCloseOfferFull_Click);
    fullOfferWatchADBtn->clicked.Add(this, &UIInteractiveReward::OnWatchADOfferFull_Click);
    stateMachine.AddState<NextOfferSelector>();
    stateMachine.AddState<RewardPreview>();
    stateMachine.AddState<RewardRecieve>();
    stateMachine.AddState<RewardFull>();
    stateMachine.AddState<RewardOnCD>();
}

void UIInteractiveReward::OnOpen() {
    // The stored level counts from 0. With openAtPlayerLevel at 3, a stored 1 is too low and a
    // stored 2 passes.
    if (context.offersList.empty() || playerContext->StoredLevel() + 1 < openAtPlayerLevel) return;
    const Handle<SpawnEnemiesPlanner> planner = SpawnEnemiesPlanner::Instance();
    // Refreshed at each opening, for the offers selected from then on. Without a planner the stats
    // are left at their defaults.
    enemiesAvgExpStats = planner ? planner->GetEnemiesAvgExpStats() : AvgExpStats();
    // A full offer left open falls back to its preview with its time kept. The first opening, or
    // one during a payout, selects a new offer, which also ends a running boost. A preview or
    // cooldown simply carries on.
    if (stateMachine.IsCurrentState<RewardFull>()) {
        stateMachine.GotoState<RewardPreview>();
    } else if (std::exchange(isWaitingForInit, false) || stateMachine.IsCurrentState<RewardRecieve>()) {
        stateMachine.GotoState<NextOfferSelector>();
    }
}

void UIInteractiveReward::OnAdReadyChanged(bool ready) {
    // Only the ad button depends on readiness; the offer can still be opened and closed without an
    // ad.
    fullOfferWatchADBtn->SetInteractable(ready);
}

void UIInteractiveReward::OnOfferPreview_Click() {
    // The preview can run out on its own, so a click counts only while it is the current state.
    if (stateMachine.IsCurrentState<RewardPreview>()) stateMachine.GotoState<RewardFull>();
}

void UIInteractiveReward::OnCloseOfferFull_Click() {
    if (stateMachine.IsCurrentState<RewardFull>()) stateMachine.GotoState<RewardPreview>();
}

void UIInteractiveReward::OnWatchADOfferFull_Click() {
    if (!stateMachine.IsCurrentState<RewardFull>()) return;
    // Only this callback leads to the payout. Until it runs, the click itself changes no state,
    // and the full offer has no countdown that could expire.
    const auto receive = [this] { stateMachine.GotoState<RewardRecieve>(); };
    Vinteral::AdService::Instance()->ShowRewardedAd({this, receive}, nullptr, "game-box-reward");
}

Handle<ui::Sprite> UIInteractiveReward::IconOf(const OfferInfo& offer) const {
    switch (offer.rewardType) {
        case RewardType::Currency: return CurrencyTypeEx::GetIcon(offer.currencyType);
        case RewardType::Exp: return expOfferSprite;
        case RewardType::StatBooster: return StatTypeEx::GetIcon(offer.statType);
    }
    return nullptr;
}

std::string UIInteractiveReward::AmountText(std::string_view format) const {
    // Reads the stored amount instead of computing it anew, so the preview, the full offer and the
    // payout agree even if the player's stats have changed since.
    return Format(format, NumsEx::ToIncFormat(context.currentOfferRewardAmount, IncNumFormat::CleanUntil_10000));
}

void UIInteractiveReward::ShowOfferPreview(const OfferInfo& offer) const {
    // A stat boost shows just its icon here; its value and duration wait for the full offer.
    const bool hasAmount = offer.rewardType != RewardType::StatBooster;
    previewGO->SetActive(true);
    fullOfferGO->SetActive(false);
    previewOfferRewardText->SetEnabled(hasAmount);
    // The background is optional, unlike the text before it.
    if (previewOfferRewardBg) previewOfferRewardBg->SetEnabled(hasAmount);
    previewOfferIco->SetSprite(IconOf(offer));
    if (!hasAmount) return;
    const bool isExp = offer.rewardType == RewardType::Exp;
    previewOfferRewardText->SetText(AmountText(isExp ? expTextFormat : rewardPreviewTextFormat));
}

void UIInteractiveReward::ShowOfferFull(const OfferInfo& offer) const {
    const bool isStat = offer.rewardType == RewardType::StatBooster;
    previewGO->SetActive(false);
    fullOfferGO->SetActive(true);
    fullOfferRewardIco->SetSprite(IconOf(offer));
    // These two lines belong to stat boosts alone and must be switched off for the rest, or they
    // would keep the text of an earlier boost.
    fullOfferMaxText->SetEnabled(isStat);
    fullOfferForNSecText->SetEnabled(isStat);
    if (!isStat) {
        const bool isExp = offer.rewardType == RewardType::Exp;
        return fullOfferText->SetText(AmountText(isExp ? expTextFormat : rewardFullTextFormat));
    }

    // For a boost the main text names the stat, and the value moves to fullOfferMaxText. By the
    // default formats, a value of 5 for 30 seconds reads "+5" and "For 30 Sec".
    fullOfferText->SetText(StatTypeEx::GetFullName(offer.statType));
    fullOfferForNSecText->SetText(Format(rewardFullForNSecFormat, offer.duration));
    fullOfferMaxText->SetText(Format(rewardFullTextFormat, offer.statValue));
}

// Used before the first offer, during the cooldown and on payout, the times when neither view may
// show.
void UIInteractiveReward::HideAll() const {
    previewGO->SetActive(false);
    fullOfferGO->SetActive(false);
}

}  // namespace Tarvenhold::Pivot
