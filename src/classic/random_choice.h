#pragma once

#include <vector>

#include "engine/math/random.h"
#include "toolkit/utils/vector2_ex.h"

namespace Tarvenhold::Classic {

/// A value of a range that content writes as `[min, max]`.
using Oxa::Vector2Ex::RandomRange;

/// Null for an empty list.
template <class T>
const T* RandomEntry(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list[engine::Random().Range(0, static_cast<int>(list.size()))];
}

}  // namespace Tarvenhold::Classic
