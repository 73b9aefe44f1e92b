#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string_view text);

/// The whole text as a number in the C locale, or nothing.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// A value out of a file or a service, made fit for a log line: at most 200 characters, printable ASCII only.
std::string Printable(std::string_view value);

/// The shortest text that reads back as the same float: "1", "0.7", "NaN", "Infinity".
std::string ToText(float value);
/// "True" or "False".
const char* BoolText(bool value);

/// A positive number made from a text, the same in every run and build.
int StableId(std::string_view text);

/// One value for a composite format.
struct FormatArgument {
    FormatArgument(std::integral auto value) : value(static_cast<std::int64_t>(value)) {}
    FormatArgument(std::floating_point auto value) : value(static_cast<float>(value)) {}
    FormatArgument(bool value) : value(BoolText(value)) {}
    FormatArgument(const char* value) : value(value) {}
    FormatArgument(std::string_view value) : value(value) {}
    FormatArgument(const std::string& value) : value(value) {}

    std::variant<std::int64_t, float, std::string_view> value;
};

std::string FormatComposite(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills a format that is data: "{0}", "{0:D2}", "{0:F1}", "{0:00}", "{0:0.##}", with "{{" and "}}" for braces.
/// Throws `std::invalid_argument` when it is malformed. For a format that is code, use fmt.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
    return FormatComposite(format, arguments);
}

}  // namespace engine
