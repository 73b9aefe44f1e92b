#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/node.h"
#include "model/enums.h"

namespace Tarvenhold {

class StatsShopContext;
class UIStatUpgradeItem;
struct StatUpgradeData;

/// A shop window's rows, one for each stat, in the order of the shop asset.
class StatRows {
public:
    using Rows = engine::OrderedMap<StatType, engine::Handle<UIStatUpgradeItem>>;

    /// A row for the upgrade, made from `rowTemplate` under `parent`; null, with a warning, when its stat has one.
    UIStatUpgradeItem* Add(const StatUpgradeData& upgrade, const UIStatUpgradeItem& rowTemplate, engine::Node* parent);
    void RefreshCanBuy(const StatsShopContext& shop) const;

    const Rows& All() const { return rows; }

private:
    Rows rows;
};

}  // namespace Tarvenhold
