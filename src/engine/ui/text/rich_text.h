#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine::ui {

/// One character, as its tags dress it.
struct Letter {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
};

/// Reads UTF-8 with the tags <b>, <i>, <color=#RRGGBB[AA]>, <size=30>, <size=80%> and <br> into `letters`.
/// Anything else in angle brackets is text, and a broken byte is a replacement character.
void ParseRichText(std::string_view text, const Letter& plain, std::vector<Letter>& letters);

/// The text as it reads.
std::string WithoutTags(std::string_view text);

/// Whether a byte of UTF-8 carries on a character, and so is no place to cut.
constexpr bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace engine::ui
