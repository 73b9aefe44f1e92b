#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "model/enums.h"
#include "model/saving/auto_save_load.h"

namespace Tarvenhold::Pivot {

struct InventoryItem {
    KeyItemType Type = KeyItemType::Key;
    int Count = 0;
    ENGINE_STORED("KV_Vossel.Economy.InventoryItem", Type, Count)
};

/// The key items that the player holds, in the order of first finding. A service.
class Inventory final : public AutoSaveLoadClass {
public:
    using ItemList = std::vector<InventoryItem>;

    const ItemList& Items() const { return *_items; }
    void AddItem(KeyItemType type, int count);
    /// False, whatever the count, for a type that is not held.
    bool HasItem(KeyItemType type, int count) const;
    void RemoveItem(KeyItemType type, int count);
    void NotifyChange() const { OnInventoryChanged(); }
    std::string ToString() const;

    std::string SaveKey() const override { return "Inventory"; }
    engine::StoredObject GetData() override { return _items; }
    void LoadData(const engine::StoredObject& record) override;

    engine::Event<> OnInventoryChanged;

private:
    void LogContents(std::string_view header) const;

    std::shared_ptr<ItemList> _items = std::make_shared<ItemList>();
};

}  // namespace Tarvenhold::Pivot
