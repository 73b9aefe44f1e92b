#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/content/fields.h"

namespace Tarvenhold {

/// A list of plain values whose copies share the elements. A new one is missing, which reads as empty and costs
/// nothing. An object made from a template always has a list of its own, so that what is added later shows in copies.
template <class T>
class SharedList {
public:
    SharedList() = default;
    SharedList(std::initializer_list<T> values) : items(std::make_shared<std::vector<T>>(values)) {}

    /// The same values in a list that nobody shares.
    SharedList Clone() const {
        SharedList copy;
        copy.Made().assign(begin(), end());
        return copy;
    }

    void push_back(T value) { Made().push_back(std::move(value)); }
    /// Empties every copy too.
    void clear() const {
        if (items) items->clear();
    }

    std::size_t size() const { return View().size(); }
    bool empty() const { return View().empty(); }
    T& operator[](std::size_t index) const { return View()[index]; }
    auto begin() const { return View().begin(); }
    auto end() const { return View().end(); }

    void ReadContent(const engine::Data& data, engine::Reader& reader) { engine::ReadValue(Made(), data, reader); }
    friend void CopyValue(const SharedList& from, SharedList& to, const engine::Remap&) { to = from.Clone(); }

private:
    std::span<T> View() const { return items ? std::span<T>(*items) : std::span<T>(); }
    std::vector<T>& Made() {
        if (!items) items = std::make_shared<std::vector<T>>();
        return *items;
    }

    std::shared_ptr<std::vector<T>> items;
};

}  // namespace Tarvenhold
