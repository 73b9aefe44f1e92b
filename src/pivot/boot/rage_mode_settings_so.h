#pragma once

#include <algorithm>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/fields.h"
#include "model/enums.h"

namespace Tarvenhold::Pivot {

/// `Add` goes to the stat's base; `Multiply` is a factor, so 1.2 adds a fifth.
enum class ModificationType { Add, Multiply };
ENGINE_ENUM(ModificationType, Add, Multiply)

struct StatModification {
    Tarvenhold::StatType StatType = Tarvenhold::StatType::Hp;
    Pivot::ModificationType ModificationType = Pivot::ModificationType::Add;
    float Value = 0;
    ENGINE_FIELDS(StatModification, StatType, ModificationType, Value)
};

/// What rage does to the player's stats.
struct RageModeRewardInfo {
    static bool ValidateModifications(const std::vector<StatModification>& modifications) {
        return std::ranges::all_of(modifications, [](const StatModification& each) { return each.Value >= 0; });
    }

    std::vector<StatModification> StatModifications;
    ENGINE_FIELDS(RageModeRewardInfo, StatModifications)
};

/// When rage unlocks and what it does, in one balance set. A service.
class RageModeSettingsSO final : public engine::Asset {
public:
    int InitialCharges() const { return _initialCharges; }
    /// As players count levels, from 1.
    int OpenAtPlayerLevel() const { return _openAtPlayerLevel; }
    /// The share of the level's experience from which a rage trigger unlocks it.
    float RequiredExpPercent() const { return _requiredExpPercent; }
    /// The share from which anything eaten does.
    float RequiredExpPercentForce() const { return _requiredExpPercentForce; }
    float CooldownDuration() const { return _cooldownDuration; }
    bool ShowDuringCooldown() const { return _showDuringCooldown; }
    const RageModeRewardInfo& RewardInfo() const { return _rewardInfo; }
    float RageModeScaleMultiplier() const { return _rageModeScaleMultiplier; }
    float RageModeFOVAdjustment() const { return _rageModeFOVAdjustment; }
    engine::Vec3 RageModeOffsetAdjustment() const { return _rageModeOffsetAdjustment; }

private:
    int _initialCharges = 1;
    int _openAtPlayerLevel = 3;
    float _requiredExpPercent = 0.05F;
    float _requiredExpPercentForce = 0.5F;
    float _cooldownDuration = 30;
    bool _showDuringCooldown = true;
    RageModeRewardInfo _rewardInfo;
    float _rageModeScaleMultiplier = 1.5F;
    float _rageModeFOVAdjustment = 10;
    engine::Vec3 _rageModeOffsetAdjustment{0, 2, 0};
    ENGINE_FIELDS(RageModeSettingsSO, _initialCharges, _openAtPlayerLevel, _requiredExpPercent,
                  _requiredExpPercentForce, _cooldownDuration, _showDuringCooldown, _rewardInfo,
                  _rageModeScaleMultiplier, _rageModeFOVAdjustment, _rageModeOffsetAdjustment)
};

}  // namespace Tarvenhold::Pivot
