/*
 * A plain colour value with per-channel arithmetic, parsing and a few constants.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Channels from 0 to 1. A new colour is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    /// "RRGGBB".
    std::string ToHex() const;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Nothing is clamped here, and alpha takes part like the other channels. Interpolation relies
    // on this, as its differences may be negative.
    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Fades alpha too; WithAlpha changes alpha alone.
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Transparent black, so halfway from here to white is a half-transparent grey.
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
