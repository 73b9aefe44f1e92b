/*
 * Cuts one share out of a target's reward: 100 experience at a fraction of 0.5 over 4 parts gives
 * 12.5 each.
 */
#include "model/economy/enemy_reward.h"

namespace Tarvenhold {

EnemyReward EnemyRewardEx::Split(const EnemyReward& totalReward, const RewardSplit& splitData, int partsCount,
                                 bool isGiveStatReward) {
    const auto parts = static_cast<float>(partsCount);
    EnemyReward share = totalReward;
    share.exp = totalReward.exp * splitData.expPercentOfTotal / parts;
    if (!totalReward.currencyPacks.empty()) {
        // The copy above still shares its list with the total, so scaling without a clone would
        // shrink the total too.
        share.currencyPacks = totalReward.currencyPacks.Clone();
        for (CurrencyPack& pack : share.currencyPacks)
            pack.amount = pack.amount * splitData.currencyPercentOfTotal / parts;
    }
    // A new list is assigned because `clear` would empty the total's list as well.
    if (!isGiveStatReward) share.statToAddPUpgradeLevel = {};
    return share;
}

}  // namespace Tarvenhold
