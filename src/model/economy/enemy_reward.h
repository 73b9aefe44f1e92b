#pragma once

#include "model/economy/packs.h"
#include "model/economy/shared_list.h"
#include "model/stats/stats_layer.h"

namespace Tarvenhold {

/// What an eaten target gives the player. Copies share the four lists: `Clone` one before changing its amounts.
struct EnemyReward {
    int SpawnerID() const { return _spawnerID; }
    void SetSpawnerID(int id) { _spawnerID = id; }

    int level = 0;
    int _spawnerID = 0;
    /// The cargo space that it needs.
    float reqStoreSize = 0;
    float exp = 0;
    SharedList<CurrencyPack> currencyPacks;
    SharedList<GameplayResourcePack> gameplayResourcePacks;
    /// Free shop upgrades.
    SharedList<StatsLayer::StatData> statToAddPUpgradeLevel;
    SharedList<KeyItem> keyItems;
    ENGINE_FIELDS(EnemyReward, level, _spawnerID, reqStoreSize, exp, currencyPacks, gameplayResourcePacks,
                  statToAddPUpgradeLevel, keyItems)
};

/// The share of a target's reward that its body, or one group of its parts, gives.
struct RewardSplit {
    float expPercentOfTotal = 0;
    float currencyPercentOfTotal = 0;
    bool isGiveStatReward = false;
    ENGINE_FIELDS(RewardSplit, expPercentOfTotal, currencyPercentOfTotal, isGiveStatReward)
};

namespace EnemyRewardEx {

/// One of `partsCount` shares. Only experience and money are divided; each share carries the rest whole.
EnemyReward Split(const EnemyReward& totalReward, const RewardSplit& splitData, int partsCount,
                  bool isGiveStatReward = false);

}  // namespace EnemyRewardEx
}  // namespace Tarvenhold
