/*
 * Keeps components in slots that do not move while a run is under way. Adding appends, and
 * removing only nulls the slot. Both mark the list untidy, so the next run first closes the holes,
 * restores the order and rewrites each component's stored place.
 */
#include "engine/scene/callback_list.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/scene/component.h"

namespace engine {

void CallbackList::Add(Component& component) {
    // Refuses a component that is already listed or whose bit for this kind is set, as `Drop`
    // leaves it: kind 2 tests 1 << 2 = 4.
    if (component.listed[kind] >= 0 || (component.lacks & 1 << kind) != 0) return;
    component.listed[kind] = static_cast<int>(entries.size());
    entries.push_back({&component, component.ExecutionOrder()});
    untidy = true;
}

void CallbackList::Remove(Component& component) {
    if (component.listed[kind] < 0) return;
    entries[std::exchange(component.listed[kind], -1)].component = nullptr;
    untidy = true;
}

void CallbackList::Drop(Component& component) {
    component.lacks |= 1 << kind;
    Remove(component);
}

void CallbackList::Run() {
    if (std::exchange(untidy, false)) Tidy();
    // Indexed with a count taken beforehand, because a callback may add entries and so reallocate
    // the vector.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (Component* component = entries[i].component) Guard(component, [&] { (component->*callback)(); });
    }
}

void CallbackList::Tidy() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.component; });
    // An insertion sort: stable, free of allocation, and one pass over a list that is nearly always in order.
    for (auto each = entries.begin(); each != entries.end(); ++each) {
        if (each == entries.begin() || std::prev(each)->order <= each->order) continue;
        // `upper_bound` puts an entry behind its equals: orders 0, 5, 0 become 0, 0, 5 with the
        // first 0 still first.
        std::rotate(std::ranges::upper_bound(entries.begin(), each, each->order, {}, &Entry::order), each, each + 1);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].component->listed[kind] = static_cast<int>(i);
}

}  // namespace engine
