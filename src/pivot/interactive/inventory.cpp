/*
 * Keeps the held key items in a list that is searched by type. AddItem and RemoveItem first change
 * the list, then log it, then raise OnInventoryChanged, so listeners see the finished change.
 * LoadData replaces the list and logs, but raises no event.
 */
#include "pivot/interactive/inventory.h"

#include <fmt/ranges.h>

#include "engine/math/math.h"
#include "pivot/category_log.h"

namespace Tarvenhold::Pivot {

using namespace engine;

namespace {

// Formats one line per entry. ToString passes no prefix and joins with commas, as in "Key: 2, Map:
// 1", while LogContents passes "- " and joins with line breaks.
std::vector<std::string> Lines(const Inventory::ItemList& items, std::string_view prefix) {
    std::vector<std::string> lines;
    for (const InventoryItem& item : items)
        lines.push_back(fmt::format("{}{}: {}", prefix, EnumName(item.Type), item.Count));
    return lines;
}

}  // namespace

// A type has one entry: a new type goes to the end of the list, and a held one only has its count
// raised.
void Inventory::AddItem(KeyItemType type, int count) {
    const auto held = std::ranges::find(*_items, type, &InventoryItem::Type);
    if (held == _items->end()) {
        _items->push_back({type, count});
    } else {
        // Saturating keeps a huge sum from overflowing into a negative count, which LoadData would
        // drop as an empty entry.
        held->Count = AddSaturated(held->Count, count);
    }
    LogContents(fmt::format("ITEM ADDED: Type={}, Count={}", EnumName(type), count));
    NotifyChange();
}

bool Inventory::HasItem(KeyItemType type, int count) const {
    const auto held = std::ranges::find(*_items, type, &InventoryItem::Type);
    return held != _items->end() && held->Count >= count;
}

void Inventory::RemoveItem(KeyItemType type, int count) {
    const auto held = std::ranges::find(*_items, type, &InventoryItem::Type);
    // Removing a type that is not held neither logs nor notifies.
    if (held == _items->end()) return;
    held->Count -= count;
    // Taking 5 from a count of 3 leaves -2, so the entry goes, just as it would at 0. The erase
    // invalidates held, which is why the lines below use the parameters alone.
    if (held->Count <= 0) _items->erase(held);
    LogContents(fmt::format("ITEM REMOVED: Type={}, Count={}", EnumName(type), count));
    NotifyChange();
}

std::string Inventory::ToString() const {
    return fmt::to_string(fmt::join(Lines(*_items, ""), ", "));
}

void Inventory::LoadData(const StoredObject& record) {
    _items = RecordOf<ItemList>(record, SaveKey());
    if (_items) {
        // Only a damaged file holds an item of which none is left.
        std::erase_if(*_items, [](const InventoryItem& item) { return item.Count <= 0; });
        return LogContents("INVENTORY LOADED");
    }
    _items = std::make_shared<ItemList>();
    LogItems("INVENTORY INIT: Нет данных для загрузки, инвентарь инициализирован пустым.");
}

void Inventory::LogContents(std::string_view header) const {
    LogItemsBlock(header, _items->empty() ? "Инвентарь пуст" : fmt::to_string(fmt::join(Lines(*_items, "- "), "\n")),
                  std::string(30, '-'));
}

}  // namespace Tarvenhold::Pivot
