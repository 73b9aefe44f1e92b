/*
 * Reads colours from hexadecimal text and writes them back without their alpha.
 */
#include "engine/math/color.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/math/math.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits;
    // The short form doubles each digit: "#f80" becomes "ff8800", then "ff8800ff".
    for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";

    std::uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must reach the end, or a stray letter would pass as a shorter number.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end) return std::nullopt;
    const auto channel = [&](int shift) { return static_cast<float>(packed >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    // Unclamped, a channel above 1 could print three digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace engine
