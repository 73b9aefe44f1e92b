#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Reads the whole text as one value, whatever the device's locale. White space around it is allowed.
/// For int, float (finite only) and bool ("true" or "false" in any letter case).
template <class T>
std::optional<T> ParseText(std::string_view text);

template <>
std::optional<int> ParseText(std::string_view text);
template <>
std::optional<float> ParseText(std::string_view text);
template <>
std::optional<bool> ParseText(std::string_view text);

}  // namespace engine
