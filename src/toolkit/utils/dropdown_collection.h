#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace Oxa::inline Utils {

/// Base of a named item that other data refers to by its ID.
class DropdownItem {
public:
    DropdownItem() = default;
    DropdownItem(const DropdownItem&) = default;
    DropdownItem& operator=(const DropdownItem&) = default;
    virtual ~DropdownItem() = default;

    /// Called when the collection builds its lookup.
    virtual void Initialize() {}

    std::string Name;
    int ID = 0;
    ENGINE_FIELDS(DropdownItem, Name, ID)
};

/// A designer's list of items of one class derived from `DropdownItem`.
template <class TItem>
class DropdownCollection {
public:
    using Choice = std::pair<std::string, int>;

    /// Builds the lookup and initialises each item, the first time or when forced.
    void Initialize(bool forceInitialize = false) {
        if (idToItem && !forceInitialize) return;
        idToItem.emplace();
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            (*idToItem)[m_items[i].ID] = i;
            static_cast<DropdownItem&>(m_items[i]).Initialize();
        }
    }

    /// Of items with the same ID this gives the first before `Initialize`, and the last after it.
    bool TryGetItemByID(int id, TItem*& item) {
        const std::size_t index = IndexOf(id);
        item = index < m_items.size() ? &m_items[index] : nullptr;
        return item != nullptr;
    }

    int Count() const { return static_cast<int>(m_items.size()); }
    std::vector<TItem>& GetRawList() { return m_items; }
    const std::vector<TItem>& GetRawList() const { return m_items; }
    /// Each item's name and ID, in order.
    std::vector<Choice> GetEnumerator() const {
        std::vector<Choice> choices;
        for (const DropdownItem& item : m_items) choices.emplace_back(item.Name, item.ID);
        return choices;
    }

protected:
    std::vector<TItem> m_items;

private:
    std::size_t IndexOf(int id) const {
        if (idToItem) return idToItem->ValueOr(id, m_items.size());
        return std::ranges::find(m_items, id, &DropdownItem::ID) - m_items.begin();
    }

    /// Holds places in the list, so that a list that grows leaves nothing dangling.
    std::optional<engine::OrderedMap<int, std::size_t>> idToItem;
    ENGINE_FIELDS(DropdownCollection, m_items)
};

}  // namespace Oxa::inline Utils
