/*
 * Finds a key by its lower-cased name: letters and digits by their distance from the first one,
 * the others by their place in a table.
 */
#include "engine/input/key.h"

#include <algorithm>

#include "engine/core/text.h"

namespace engine {
namespace {

// Must keep the order of Key from Plus on. The assertion below checks the count, not the order:
// "tab" at index 4 gives Plus + 4.
constexpr std::string_view kNamesFromPlus[] = {
    "plus", "minus", "space", "backquote", "tab",  "enter", "escape", "backspace",  "delete",      "left",     "right",
    "up",   "down",  "home",  "end",       "ctrl", "shift", "alt",    "right-ctrl", "right-shift", "right-alt"};
static_assert(std::size(kNamesFromPlus) == static_cast<int>(Key::Count) - static_cast<int>(Key::Plus));

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const std::string lower = ToLower(name);
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return KeyAfter(Key::A, lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return KeyAfter(Key::Digit0, lower[0] - '0');
    const auto found = std::ranges::find(kNamesFromPlus, lower);
    if (found == std::end(kNamesFromPlus)) return std::nullopt;
    return KeyAfter(Key::Plus, static_cast<int>(found - kNamesFromPlus));
}

}  // namespace engine
