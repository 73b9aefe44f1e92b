#pragma once

#include <iterator>
#include <utility>

#include "engine/math/random.h"

/// Searching, ordering and shuffling of short lists, in place. Those that take a position and no function work on
/// pointers or handles to components.
namespace Oxa::ArrayUtils {

/// The first of equally near elements; the element type's default for an empty list.
template <class List, class GetPosition>
typename List::value_type GetClosestBy(const List& list, engine::Vec3 pos, GetPosition getItemPos) {
    typename List::value_type closest{};
    float best = engine::kLargestFloat;
    for (const auto& item : list) {
        const float distance = engine::SquaredLength(getItemPos(item) - pos);
        if (distance < best) {
            best = distance;
            closest = item;
        }
    }
    return closest;
}

template <class List>
typename List::value_type GetClosest(const List& list, engine::Vec3 pos) {
    return GetClosestBy(list, pos, [](const auto& item) { return item->GetNode().Position(); });
}

/// Ascending, and stable. Every pass is made, and keys are asked for afresh, so a key may be a random draw.
template <class List, class GetValue>
void OrderBy(List& list, GetValue getValueFunc) {
    for (std::size_t end = list.size(); end > 1; --end) {
        for (std::size_t i = 1; i < end; ++i) {
            const float first = getValueFunc(list[i - 1]);
            if (first > getValueFunc(list[i])) std::swap(list[i - 1], list[i]);
        }
    }
}

/// The nearest first. Equally near elements need not keep their order.
template <class List>
void OrderByDistance(List& list, engine::Vec3 pos) {
    const auto distance = [&](std::size_t i) { return engine::SquaredLength(list[i]->GetNode().Position() - pos); };
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (distance(i) > distance(j)) std::swap(list[i], list[j]);
        }
    }
}

/// Swaps each element with one drawn from the whole list, which favours some orders slightly.
template <class List>
void RandomSort(List& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[engine::Random().Range(0, count)]);
}

template <class Source, class List>
void RandomSortWithCopy(const Source& source, List& sorted) {
    sorted = List(std::begin(source), std::end(source));
    RandomSort(sorted);
}

}  // namespace Oxa::ArrayUtils
