#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/ui/area.h"
#include "engine/ui/draw/atlas.h"

namespace engine::ui {

/// A glyph's distance field, and where it goes in ems from the pen.
struct GlyphPicture {
    Area bounds;
    Tile tile;
};

/// The game's one typeface, with a fallback for signs it lacks. Lengths are in ems.
/// Glyphs are distance fields, so one picture serves every size and outline.
class Font {
public:
    static constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    static Font& Shared();
    /// Throws when the font packages are not installed.
    Font();
    ~Font();

    float Advance(char32_t code) { return Find(code).advance; }
    float CapHeight() const { return capHeight; }
    const GlyphPicture& Picture(char32_t code);

    /// The level of a distance field at this distance outside the letter.
    static float ContourAt(float distance);

private:
    struct Faces;
    struct Glyph {
        float advance = 0;
        std::optional<GlyphPicture> picture;
    };

    Glyph& Find(char32_t code);

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, Glyph> glyphs;
    float capHeight = 0;
};

}  // namespace engine::ui
