/*
 * Converts between text and numbers without regard to locale, beside a few small string helpers.
 * Formatting starts in FormatComposite, which splits a format into literal text and items;
 * StyleArgument then chooses by the argument's type, and a styled number goes on through ReadStyle
 * and StyleNumber. The same ParseInteger that callers use also reads the indexes and digit counts
 * inside formats.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    // `from_chars` accepts a minus but no plus, so one plus is dropped here; "+-5" keeps its plus
    // and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters count as failure, so "12a" gives nothing, as do empty and out-of-range
    // input.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// How many digits a number style asks for.
struct Digits {
    int whole = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
};

// The style must not be empty, since its first character is read. "F1" gives {1, 1, 1}, and "0.##"
// gives one whole digit and zero to two decimals.
Digits ReadStyle(std::string_view style) {
    const auto count = [&](int otherwise) {
        return static_cast<int>(std::clamp<std::int64_t>(ParseInteger(style.substr(1)).value_or(otherwise), 0, 30));
    };
    if (style[0] == 'D' || style[0] == 'd') return {.whole = count(1)};
    if (style[0] == 'F' || style[0] == 'f') return {1, count(2), count(2)};
    if (style.find_first_not_of("0#.") != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("Unknown number style \"{}\"", style));
    }
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view decimals = style.substr(std::min(style.size(), whole.size() + 1));
    return {static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(std::ranges::count(decimals, '0')),
            static_cast<int>(decimals.size())};
}

std::string StyleNumber(double value, Digits digits) {
    const double scale = std::pow(10.0, digits.mostDecimals);
    // Rounding the magnitude first sends halves away from zero: 2.5 without decimals becomes 3,
    // where fmt alone would print 2.
    const double rounded = std::round(std::abs(value) * scale) / scale;
    std::string text = fmt::format("{:.{}f}", rounded, digits.mostDecimals);
    // Under "0.##", 1.5 is printed as "1.50" and cut to "1.5"; 3 is cut to "3." and then loses the
    // point too.
    for (int decimals = digits.mostDecimals; decimals > digits.leastDecimals && text.back() == '0'; --decimals) {
        text.pop_back();
    }
    if (text.back() == '.') text.pop_back();
    const int whole = static_cast<int>(std::min(text.size(), text.find('.')));
    if (whole < digits.whole) text.insert(0, digits.whole - whole, '0');
    // The sign goes on last, in front of the padding, and a value that rounds to zero gets none:
    // -0.04 with one decimal is "0.0".
    return value < 0 && rounded != 0 ? "-" + text : text;
}

// Text ignores the style, and so do NaN and the infinities, which have no digits to lay out.
std::string StyleArgument(const FormatArgument& argument, std::string_view style) {
    if (const auto* text = std::get_if<std::string_view>(&argument.value)) return std::string(*text);
    if (const auto* whole = std::get_if<std::int64_t>(&argument.value)) {
        return style.empty() ? std::to_string(*whole) : StyleNumber(static_cast<double>(*whole), ReadStyle(style));
    }
    const float value = std::get<float>(argument.value);
    return style.empty() || !std::isfinite(value) ? ToText(value) : StyleNumber(value, ReadStyle(style));
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The pieces point into the caller's characters, which must outlive them. Text without the
// separator, even empty text, gives one piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the front forever. Replacements are not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string Printable(std::string_view value) {
    constexpr size_t kLongest = 200;
    std::string text(value.substr(0, kLongest));
    std::ranges::replace_if(
        text, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    return text;
}

std::string ToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals zero, so it is written "0" and not "-0".
    return fmt::format("{}", value == 0 ? 0.0F : value);
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

int StableId(std::string_view text) {
    std::uint32_t hash = 2166136261U;  // FNV-1a; save files hold these numbers, so it must never change
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    // The mask clears the sign bit and 1 stands in for 0, which keeps the result positive. Two
    // texts can still share a number.
    return std::max(1, static_cast<int>(hash & 0x7fffffffU));
}

std::string FormatComposite(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            result += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            result += format[++at];
        } else {
            // For "{0:D2}" the item is "0:D2", the number "0" and the style "D2", so 7 comes out
            // as "07".
            const std::size_t end = format.find('}', at + 1);
            const std::string_view item = format.substr(at + 1, end - at - 1);
            const std::string_view number = item.substr(0, item.find(':'));
            const std::int64_t index = ParseInteger(number).value_or(-1);
            if (c == '}' || end == std::string_view::npos || index < 0 || index >= std::ssize(arguments)) {
                throw std::invalid_argument(fmt::format("Malformed format \"{}\"", format));
            }
            result += StyleArgument(arguments[index], item.substr(std::min(item.size(), number.size() + 1)));
            at = end;
        }
    }
    return result;
}

}  // namespace engine
