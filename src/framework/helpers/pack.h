#pragma once

#include <any>
#include <optional>
#include <vector>

namespace Dravik {

/// A list of values of any types, which may be absent: `Pack()` is no list, and `Pack::Of()` an empty one.
struct Pack {
    /// A value may be another pack.
    template <class... Values>
    static Pack Of(Values... values) {
        return {std::vector<std::any>{std::any(std::move(values))...}};
    }

    /// Throws when there is no such parameter, or when it is not exactly a `T`.
    template <class T>
    const T& At(std::size_t index) const {
        return std::any_cast<const T&>(Parameters.value().at(index));
    }

    std::optional<std::vector<std::any>> Parameters;
};

}  // namespace Dravik
