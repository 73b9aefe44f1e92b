#pragma once

namespace Dravik::Utils::Utilities {

/// Calls `action(item, index)` for each item in order.
template <class Sequence, class Function>
void Each(Sequence&& sequence, Function action) {
    int index = 0;
    for (auto&& item : sequence) action(item, index++);
}

}  // namespace Dravik::Utils::Utilities
