/*
 * Keeps the bought levels and derives prices, values and offers from them through each upgrade's
 * formulas. LoadData has to run first: it finds the shop asset and the player's level, which the
 * other methods use, and joins the shop's layer to the player's stats. A purchase then checks the
 * offer, takes the price, raises the level and writes the new value into that layer.
 */
#include "model/shop/stats_shop_context.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "model/economy/packs.h"
#include "model/edition.h"
#include "model/required_service.h"
#include "model/stats/entity_level.h"
#include "model/stats/stats_comparer.h"

using namespace engine;

namespace Tarvenhold {

namespace {

/// Levels stop here, so that the one after the last can still be counted. Only a damaged file comes near it.
constexpr int kLastLevel = std::numeric_limits<int>::max() - 1;

}  // namespace

bool StatsShopContext::IsUnlocked(const StatUpgradeData& data) const {
    return pLevel->Level() >= data.openAtPLevel;
}

bool StatsShopContext::IsMaxLevel(const StatUpgradeData& data) const {
    // The last level can be held but not bought from, so reaching it already counts as the
    // maximum.
    return GetStatLevel(data.stat) >= LastLevel(data);
}

// A maxLevel of 10 gives 9, as stored levels start at 0. If prices stop being finite at level 6,
// the search between -1 and 9 tries 4, 6 and 5 and returns 6: the step from 5 to 6 can be bought,
// the one after it cannot.
int StatsShopContext::LastLevel(const StatUpgradeData& data) {
    const auto isPriced = [&data](int level) {
        return std::isfinite(data.costFormula.GetValue(level)) && std::isfinite(data.statFormula.GetValue(level + 1));
    };
    int highest = data.maxLevel != StatUpgradeData::kNoMaximum ? Clamp(data.maxLevel - 1, 0, kLastLevel) : kLastLevel;
    if (isPriced(highest)) return highest;
    // The first level that is not priced, from one that is: growing formulas stay unpriced once they are.
    for (int priced = -1; highest - priced > 1;) {
        // The difference still fits an int: priced starts at -1 and highest is at most one below
        // the largest int.
        const int middle = priced + (highest - priced) / 2;
        (isPriced(middle) ? priced : highest) = middle;
    }
    return highest;
}

float StatsShopContext::GetUpgradeCost(const StatUpgradeData& data) const {
    return data.costFormula.GetValue(GetStatLevel(data.stat));
}

float StatsShopContext::CalcCurrStat(const StatUpgradeData& data) const {
    return data.statFormula.GetValue(GetStatLevel(data.stat));
}

float StatsShopContext::GetCurrStat(const StatUpgradeData& data) const {
    // Reads what WriteStat last put in the layer, so during OnStatUpgraded this is still the old
    // value although the level is new.
    return shopStatsLayer->Get(StatLayerType::Base, data.stat);
}

float StatsShopContext::GetNextStat(const StatUpgradeData& data) const {
    return data.statFormula.GetValue(GetStatLevel(data.stat) + 1);
}

Handle<ui::Sprite> StatsShopContext::GetUpgradeIcon(const StatUpgradeData& data) const {
    return IsUnlocked(data) ? data.statSprite : pStatShopSO->defaultLockIcon;
}

bool StatsShopContext::IsAffordable(const StatUpgradeData& data) const {
    return CurrencyPackEx::GetBalance({data.currencyType}) >= GetUpgradeCost(data);
}

bool StatsShopContext::CanUpgrade(const StatUpgradeData& data) const {
    return IsOnOffer(data) && IsAffordable(data);
}

bool StatsShopContext::HasAnyAffordableUpgrade() const {
    return std::ranges::any_of(pStatShopSO->upgradeStats, [this](const auto& data) { return CanUpgrade(data); });
}

bool StatsShopContext::TryUpgrade(const StatUpgradeData& data, bool ignoreCost) {
    if (!IsOnOffer(data)) return false;
    if (!ignoreCost) {
        if (!IsAffordable(data)) return false;
        // The price follows from the current level, so it must be taken before the level is
        // raised.
        CurrencyPackEx::Widthdraw({data.currencyType, GetUpgradeCost(data)});
    }

    ++(*statToLevel)[data.stat];
    OnStatUpgraded(data.stat);
    m_reqRecalculateMinCost = true;

    WriteStat(data);
    shopStatsLayer->Recalculate();
    return true;
}

float StatsShopContext::MinCost() {
    if (!m_reqRecalculateMinCost) return m_minCost;
    m_minCost = kLargestFloat;
    for (const StatUpgradeData& data : pStatShopSO->upgradeStats) {
        // The balance plays no part here; only locked and finished upgrades are passed over.
        if (IsOnOffer(data)) m_minCost = std::min(m_minCost, GetUpgradeCost(data));
    }
    m_reqRecalculateMinCost = false;
    return m_minCost;
}

void StatsShopContext::WriteStat(const StatUpgradeData& data) {
    shopStatsLayer->Set(StatLayerType::Base, data.stat, CalcCurrStat(data));
}

int StatsShopContext::WithinRow(StatType stat, int level) const {
    // Below the first level a stat would fall under its base; beyond the last a damaged file could ask for a
    // creature with a hundred thousand tentacles.
    const StatUpgradeData* row = pStatShopSO->FindUpgrade(stat);
    // With a last level of 9, a stored 50 becomes 9 and a stored -3 becomes 0. A stat that the
    // shop does not sell has only the general limit.
    const int within = Clamp(level, 0, row ? LastLevel(*row) : kLastLevel);
    if (within != level)
        Log::Warning("The stored level {} of {} is out of range; it is {}", level, EnumName(stat), within);
    return within;
}

void StatsShopContext::LoadData(const StoredObject& record) {
    // Comes first, because WithinRow looks up its rows in this asset.
    pStatShopSO = &RequiredService<PlayerUpgradeShopSO>();
    if (std::shared_ptr<Levels> stored = RecordOf<Levels>(record, SaveKey())) {
        statToLevel = std::move(stored);
        for (auto& [stat, level] : *statToLevel) level = WithinRow(stat, level);
    } else {
        // An emptied map reads as level 0 for every stat, and the pointer itself never becomes
        // null.
        statToLevel->clear();
    }

    // Stats at level 0 are written too, since their formula may give a value there, and a reload
    // must overwrite the values of the earlier levels.
    for (const StatUpgradeData& data : pStatShopSO->upgradeStats) WriteStat(data);
    shopStatsLayer->Recalculate();

    // Later loads stop here, so the layer joins the player's stats only once, and by then it is
    // already filled.
    if (pLevel) return;
    IPlayerContext& player = RequiredService<IPlayerContext>();
    player.PlayerStats().AddLayer(shopStatsLayer);
    pLevel = &player.PlayerEntityLevel();
}

}  // namespace Tarvenhold
