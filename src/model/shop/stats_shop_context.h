#pragma once

#include "model/saving/auto_save_load.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "model/stats/stats_layer.h"

namespace Tarvenhold {

class IEntityLevel;

/// Raised on the global bus when an upgrade may have become affordable.
struct OnAvailableUpgrade {};

/// The stats that bought levels add.
class ShopStatsLayer final : public StatsLayer {
public:
    void Recalculate() const { InvokeStatsChanged(); }
};

/// The saved level of each stat on sale, and the rules of buying one. A service; the save manager, the shop asset
/// and the `IPlayerContext` must be registered before it is made.
class StatsShopContext final : public AutoSaveLoadClass {
public:
    using Levels = engine::OrderedMap<StatType, int>;

    int GetStatLevel(StatType stat) const { return statToLevel->ValueOr(stat); }
    bool IsUnlocked(const StatUpgradeData& data) const;
    bool IsMaxLevel(const StatUpgradeData& data) const;
    float GetUpgradeCost(const StatUpgradeData& data) const;
    float CalcCurrStat(const StatUpgradeData& data) const;
    float GetCurrStat(const StatUpgradeData& data) const;
    float GetNextStat(const StatUpgradeData& data) const;
    engine::Handle<engine::ui::Sprite> GetUpgradeIcon(const StatUpgradeData& data) const;

    bool CanUpgrade(const StatUpgradeData& data) const;
    bool HasAnyAffordableUpgrade() const;
    /// A refusal changes nothing. A free level of a locked or finished upgrade is refused too.
    bool TryUpgrade(const StatUpgradeData& data, bool ignoreCost = false);
    /// The lowest price on offer as of the last purchase; the largest float when nothing is.
    float MinCost();

    std::string SaveKey() const override { return "StatsShopContext"; }
    engine::StoredObject GetData() override { return statToLevel; }
    void LoadData(const engine::StoredObject& record) override;

    /// Comes before the player's stats show the new level.
    engine::Event<StatType> OnStatUpgraded;

private:
    bool IsOnOffer(const StatUpgradeData& data) const { return IsUnlocked(data) && !IsMaxLevel(data); }
    bool IsAffordable(const StatUpgradeData& data) const;
    void WriteStat(const StatUpgradeData& data);
    int WithinRow(StatType stat, int level) const;
    /// Its maximum, or sooner the first level whose price or next value the formulas give as no number: a damaged file
    /// can hold any level, and none beyond this could be shown or bought.
    static int LastLevel(const StatUpgradeData& data);

    std::shared_ptr<Levels> statToLevel = std::make_shared<Levels>();
    engine::Handle<PlayerUpgradeShopSO> pStatShopSO;
    engine::Handle<IEntityLevel> pLevel;
    std::shared_ptr<ShopStatsLayer> shopStatsLayer = std::make_shared<ShopStatsLayer>();
    float m_minCost = 0;
    bool m_reqRecalculateMinCost = true;
};

}  // namespace Tarvenhold
