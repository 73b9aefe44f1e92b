/*
 * Works out the random parts of the ad offers: how much money one gives, and which boost turns up.
 */
#include "classic/scene/ads_settings_so.h"

#include "classic/random_choice.h"

using namespace engine;

namespace Tarvenhold::Classic {

float AutoGameReward::GetRewardAmount(float totalSpend) const {
    // With a base of 100, a multiplier of 0.1 and 500 spent, the amount is 150; a range of 0.2
    // makes the spread 30, so the reward lies between 120 and 180.
    const float amount = rewardBaseAmount + totalSpendedMult * totalSpend;
    const float spread = rewardAmountRangeInPercents * amount;
    return amount + Random().Range(-spread, spread);
}

const BoostData* StatsTimeBoosts::GetRandomBoost() const {
    return RandomEntry(boosts);
}

}  // namespace Tarvenhold::Classic
