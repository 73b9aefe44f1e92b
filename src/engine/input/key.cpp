#include "engine/input/key.h"

#include <algorithm>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::string_view kNamesFromPlus[] = {
    "plus", "minus", "space", "backquote", "tab",  "enter", "escape", "backspace",  "delete",      "left",     "right",
    "up",   "down",  "home",  "end",       "ctrl", "shift", "alt",    "right-ctrl", "right-shift", "right-alt"};
static_assert(std::size(kNamesFromPlus) == static_cast<int>(Key::Count) - static_cast<int>(Key::Plus));

Key After(Key first, std::ptrdiff_t steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const std::string lower = ToLower(name);
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return After(Key::A, lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return After(Key::Digit0, lower[0] - '0');
    const auto found = std::ranges::find(kNamesFromPlus, lower);
    if (found == std::end(kNamesFromPlus)) return std::nullopt;
    return After(Key::Plus, found - kNamesFromPlus);
}

}  // namespace engine
