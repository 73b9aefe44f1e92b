#pragma once

#include <vector>

#include "engine/math/random.h"

namespace Tarvenhold::Classic {

/// A value of a range that content writes as `[min, max]`.
inline float RandomIn(engine::Vec2 range) {
    return engine::Random().Range(range.x, range.y);
}

/// Null for an empty list.
template <class T>
const T* RandomEntry(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list[engine::Random().Range(0, static_cast<int>(list.size()))];
}

}  // namespace Tarvenhold::Classic
