#pragma once

#include <cstdint>

namespace Oxa::HashCodeUtils {

/// A number that no other pair gives: Szudzik's pairing, extended to negative numbers.
constexpr std::int64_t HashTwoInts(std::int32_t a, std::int32_t b) {
    const auto fold = [](std::int64_t value) {
        return static_cast<std::uint64_t>(value >= 0 ? 2 * value : -2 * value - 1);
    };
    const std::uint64_t x = fold(a);
    const std::uint64_t y = fold(b);
    const auto half = static_cast<std::int64_t>((x >= y ? x * x + x + y : x + y * y) >> 1);
    return (a < 0) == (b < 0) ? half : ~half;
}

}  // namespace Oxa::HashCodeUtils
