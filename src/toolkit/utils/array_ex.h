#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/random.h"

/// Helpers for vectors and arrays.
namespace Oxa::ArrayEx {

template <class Pointer>
void ClearNulls(std::vector<Pointer>& list) {
    std::erase(list, nullptr);
}
/// A handle whose object has been destroyed is no null, and stays.
template <class T>
void ClearNulls(std::vector<engine::Handle<T>>& list) {
    std::erase(list, engine::Handle<T>());
}

/// The element type's default for an empty list.
template <class List>
typename List::value_type GetOneRandom(const List& array) {
    if (array.empty()) return {};
    return array[engine::Random().Range(0, static_cast<int>(array.size()))];
}

/// A bubble sort: stable, in place, and sound with any comparison. For short lists.
template <class List, class IsFirstLarger>
void SortByIncrease(List& arr, IsFirstLarger isFirstLargerFunc) {
    bool swapped = true;
    for (std::size_t end = arr.size(); swapped && end > 1; --end) {
        swapped = false;
        for (std::size_t i = 1; i < end; ++i) {
            if (!isFirstLargerFunc(arr[i - 1], arr[i])) continue;
            std::swap(arr[i - 1], arr[i]);
            swapped = true;
        }
    }
}

template <class List>
bool TryGetValue(const List& arr, int index, typename List::value_type& value) {
    const bool found = index >= 0 && index < std::ssize(arr);
    value = found ? arr[index] : typename List::value_type{};
    return found;
}

}  // namespace Oxa::ArrayEx
