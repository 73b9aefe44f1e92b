/*
 * Builds the rows of a shop window and keeps them by stat, so that one call can refresh whether
 * each can be bought.
 */
#include "model/shop/stat_rows.h"

#include "engine/core/log.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "model/shop/ui_stat_upgrade_item.h"

namespace Tarvenhold {

using namespace engine;

UIStatUpgradeItem* StatRows::Add(const StatUpgradeData& upgrade, const UIStatUpgradeItem& rowTemplate, Node* parent) {
    // Checked before anything is instantiated, so a refused duplicate leaves no row under the
    // parent.
    if (rows.contains(upgrade.stat)) {
        Log::Warning("[Shop] Contains two upgrades with same stat type: {}. Second was removed.",
                     EnumName(upgrade.stat));
        return nullptr;
    }
    UIStatUpgradeItem* row = Instantiate(rowTemplate, parent);
    row->Init(upgrade);
    rows.TryAdd(upgrade.stat, row);
    return row;
}

void StatRows::RefreshCanBuy(const StatsShopContext& shop) const {
    for (const auto& [stat, row] : rows) row->RefreshCanBuy(shop);
}

}  // namespace Tarvenhold
