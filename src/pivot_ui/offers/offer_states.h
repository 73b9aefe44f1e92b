#pragma once

#include "pivot_ui/offers/temp_stats_layer.h"
#include "pivot_ui/offers/ui_interactive_reward.h"

namespace Tarvenhold::Pivot {

/// Takes the next offer, shuffling the list before each round, and goes straight on to its preview.
class UIInteractiveReward::NextOfferSelector final : public Oxa::StateBase<UIInteractiveReward, Context> {
    void Enter() override;
    void Execute() override {}
    void Exit() override {}

    /// Past the end at first, so that the first round is shuffled too.
    int offerIndex = 9999;
};

class UIInteractiveReward::RewardPreview final : public Oxa::StateBase<UIInteractiveReward, Context> {
    void Enter() override;
    void Execute() override;
    void Exit() override {}

    void RefreshBar() const;

    float totalTime = 0;
    float timeLeft = 0;
};

/// The preview's time stands still in here.
class UIInteractiveReward::RewardFull final : public Oxa::StateBase<UIInteractiveReward, Context> {
    void Enter() override { Owner().ShowOfferFull(Context().currentOffer.value()); }
    void Execute() override {}
    void Exit() override {}
};

/// Hands the reward over, and stays for as long as a stat boost lasts.
class UIInteractiveReward::RewardRecieve final : public Oxa::StateBase<UIInteractiveReward, Context> {
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void Dispose() override { statsLayer->DetachFromPlayer(); }

    void Grant(const OfferInfo& offer, float amount);
    void SendStatBoostStateToUI(bool forceInactive) const;

    std::shared_ptr<TempStatsLayer> statsLayer = std::make_shared<TempStatsLayer>();
    std::optional<OfferInfo> rewardOffer;
    float timeLeft = 0;
    float totalTime = 0;
    /// The boosters panel also knows map boosters by their instance ids.
    int statBoostID = engine::NewInstanceId();
    bool isStatReward = false;
};

class UIInteractiveReward::RewardOnCD final : public Oxa::StateBase<UIInteractiveReward, Context> {
    void Enter() override;
    void Execute() override;
    void Exit() override {}

    float timeLeft = 0;
};

}  // namespace Tarvenhold::Pivot
