/*
 * Trims the text, parses it and returns an empty optional for a value that the wanted type cannot
 * hold.
 */
#include "engine/storage/parse.h"

#include <cmath>
#include <utility>

#include "engine/core/text.h"

namespace engine {

template <>
std::optional<int> ParseText(std::string_view text) {
    // Read as 64 bits first, so that 3000000000 is refused by the range check below and not
    // wrapped into an int.
    const std::optional<std::int64_t> value = ParseInteger(Trim(text));
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

template <>
std::optional<float> ParseText(std::string_view text) {
    const std::optional<float> value = ParseFloat(Trim(text));
    // Infinity and NaN count as no value.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

template <>
std::optional<bool> ParseText(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

}  // namespace engine
