#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "toolkit/spread/spread_item.h"
#include "toolkit/utils/array_ex.h"

namespace Oxa::inline ItemsSpread {

/// Item templates by the number of their kind.
class SpreadItemsTable : public engine::Asset {
public:
    /// One of the kind's templates at random; empty when it has none.
    engine::Handle<SpreadItem> GetItemPrefab(int kind) const {
        const auto* items = resTypeToItemModel.Find(kind);
        return items ? ArrayEx::GetOneRandom(*items) : nullptr;
    }

protected:
    engine::OrderedMap<int, std::vector<engine::Handle<SpreadItem>>> resTypeToItemModel;
};

/// Base of the asset that lists the item templates of each kind.
template <class TEnumCurrency>
class SpreadItemsBaseSO : public SpreadItemsTable {
public:
    struct CurrencyToPrefabs {
        TEnumCurrency resourceType{};
        std::vector<engine::Handle<SpreadItem>> spreadItems;
        ENGINE_FIELDS(CurrencyToPrefabs, resourceType, spreadItems)
    };

    /// Runs once. The first row of a kind wins.
    void Init() {
        if (std::exchange(isInited, true)) return;
        for (const auto& [kind, items] : cTypeToPrefabs) resTypeToItemModel.TryAdd(static_cast<int>(kind), items);
    }
    engine::Handle<SpreadItem> GetItemPrefab(TEnumCurrency kind) const {
        return SpreadItemsTable::GetItemPrefab(static_cast<int>(kind));
    }

private:
    bool isInited = false;

    std::vector<CurrencyToPrefabs> cTypeToPrefabs;
    ENGINE_FIELDS(SpreadItemsBaseSO, cTypeToPrefabs)
};

}  // namespace Oxa::inline ItemsSpread
