#pragma once

#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/fields.h"
#include "engine/math/math.h"
#include "model/boosters/boosters_context.h"

namespace Tarvenhold::Classic {

/// The rewarded placements.
namespace ADConstants {
inline constexpr std::string_view REWARD_GAME_SCREEN_REWARD = "REWARD_GAME_SCREEN_REWARD";
inline constexpr std::string_view REWARD_GAME_TEMP_STAT_BOOST = "REWARD_GAME_TEMP_STAT_BOOST";
}  // namespace ADConstants

/// The game screen's recurring offer of money.
struct AutoGameReward {
    float GetRewardAmount(float totalSpend) const;

    engine::Vec2 offerDurationRange;
    engine::Vec2 showAdDelayRange;
    float totalSpendedMult = 0;
    /// A fraction: 0.1 is a tenth more or less.
    float rewardAmountRangeInPercents = 0;
    float rewardBaseAmount = 0;
    ENGINE_FIELDS(AutoGameReward, offerDurationRange, showAdDelayRange, totalSpendedMult, rewardAmountRangeInPercents,
                  rewardBaseAmount)
};

/// The boosts that turn up on booster places.
struct StatsTimeBoosts {
    /// Null when there are none.
    const BoostData* GetRandomBoost() const;

    engine::Vec2 offerDurationRange;
    engine::Vec2 showAdDelayRange;
    bool spawnCloseToPlayer = false;
    std::vector<BoostData> boosts;
    ENGINE_FIELDS(StatsTimeBoosts, offerDurationRange, showAdDelayRange, spawnCloseToPlayer, boosts)
};

/// What watching an ad is worth.
class ADsSettingsSO final : public engine::Asset {
public:
    AutoGameReward autoGameReward;
    StatsTimeBoosts statsTimeBoosts;
    ENGINE_FIELDS(ADsSettingsSO, autoGameReward, statsTimeBoosts)
};

}  // namespace Tarvenhold::Classic
