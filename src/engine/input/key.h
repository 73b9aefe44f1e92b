#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A key of the keyboard. Letters and digits are consecutive; keypad keys count as their twins on the main block.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Plus, Minus, Space, Backquote, Tab, Enter, Escape, Backspace, Delete, Left, Right, Up, Down, Home, End,
    LeftControl, LeftShift, LeftAlt, RightControl, RightShift, RightAlt,
    // clang-format on
    Count
};

/// The key `steps` places on from `first`, as from A to the other letters.
constexpr Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

/// The key called "a", "7", "plus", "enter", "ctrl", "right-shift" and so on, in either case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
