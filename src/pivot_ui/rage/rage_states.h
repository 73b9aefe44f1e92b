/*
 * Declares the three states that UIRageModeReward keeps private; they reach its fields through
 * Owner().
 */
#pragma once

#include "pivot_ui/offers/temp_stats_layer.h"
#include "pivot_ui/rage/ui_rage_mode_reward.h"

namespace Tarvenhold::Pivot {

/// Waits for the button.
class UIRageModeReward::PreparedState final : public Oxa::StateBase<UIRageModeReward, Context> {
    void Enter() override;
    void Execute() override {}
    void Exit() override {}
};

/// The rage itself: better stats, a larger creature and a wider view.
class UIRageModeReward::ActiveState final : public Oxa::StateBase<UIRageModeReward, Context> {
    void Enter() override;
    void Execute() override;
    void Exit() override;
    // For a widget destroyed in mid-rage: the temporary stats must not stay on the player.
    void Dispose() override { _tempStatsLayer->DetachFromPlayer(); }

    float Duration() const;
    void RaiseStats();

    // Seconds left, set anew by Enter.
    float _timeLeft = 0;
    std::shared_ptr<TempStatsLayer> _tempStatsLayer = std::make_shared<TempStatsLayer>();
};

// Blocks a new rage until its time is up, since the button acts only in PreparedState.
class UIRageModeReward::CooldownState final : public Oxa::StateBase<UIRageModeReward, Context> {
    void Enter() override;
    void Execute() override;
    void Exit() override {}

    float _timeLeft = 0;
};

}  // namespace Tarvenhold::Pivot
