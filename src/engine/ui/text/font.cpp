/*
 * Loads glyphs through FreeType and caches their advances and distance fields by character. Find
 * makes the entry with its advance, and Picture renders the field into the shared atlas when it is
 * first asked for.
 */
#include "engine/ui/text/font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <stdexcept>

#include "engine/core/statics.h"

namespace engine::ui {
namespace {

constexpr const char* kMainFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr int kPixelsPerEm = 56;
constexpr int kSpread = 14;  // Pixels that a distance field reaches beyond the letter.
// FreeType gives these metrics in 64ths of a pixel: an advance of 1792 is 28 pixels, or 0.5 em.
constexpr float kEmsPerUnit = 1.0f / (64 * kPixelsPerEm);

Bitmap ToBitmap(const FT_Bitmap& field) {
    Bitmap bitmap{static_cast<int>(field.width), static_cast<int>(field.rows)};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows start `pitch` bytes apart, which may be more than the width.
        for (int x = 0; x < bitmap.width; ++x) bitmap.pixels.emplace_back(field.buffer[y * field.pitch + x]);
    }
    return bitmap;
}

}  // namespace

struct Font::Faces {
    FT_Library library = nullptr;
    FT_Face main = nullptr;
    FT_Face fallback = nullptr;

    // Closes the faces too. It also runs when the constructor of Font throws, as the member
    // already exists by then.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face Open(const char* file) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file, 0, &face))
            throw std::runtime_error(fmt::format("cannot open the font {}", file));
        FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
        return face;
    }

    /// The slot holds the glyph until the next load.
    FT_GlyphSlot Load(char32_t code) const {
        // Index 0 means that the face lacks the character.
        const FT_Face face = FT_Get_Char_Index(main, code) ? main : fallback;
        FT_Load_Char(face, code, FT_LOAD_NO_HINTING);
        return face->glyph;
    }
};

Font& Font::Shared() {
    return Static<Font>();
}

Font::Font() : faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces->library)) throw std::runtime_error("cannot start FreeType");
    // This is the renderer that makes fields from bitmaps.
    FT_Property_Set(faces->library, "bsdf", "spread", &kSpread);
    faces->main = faces->Open(kMainFile);
    faces->fallback = faces->Open(kFallbackFile);
    capHeight = faces->Load('H')->metrics.horiBearingY * kEmsPerUnit;
}

// Defined here because the header does not know the whole of Faces.
Font::~Font() = default;

Font::Glyph& Font::Find(char32_t code) {
    const auto [entry, isNew] = glyphs.try_emplace(code);
    if (isNew) entry->second.advance = faces->Load(code)->advance.x * kEmsPerUnit;
    return entry->second;
}

const GlyphPicture& Font::Picture(char32_t code) {
    std::optional<GlyphPicture>& picture = Find(code).picture;
    if (picture) return *picture;

    // Stored before rendering, so that a space or a failed glyph stays an empty picture and is not
    // tried again.
    picture.emplace();
    // A field made from the bitmap, unlike one made from the outline, is right where strokes overlap.
    const FT_GlyphSlot slot = faces->Load(code);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0 || slot->bitmap.rows == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
        return *picture;
    }
    const Bitmap field = ToBitmap(slot->bitmap);
    // The bitmap's top is measured up from the baseline, so its height is taken off.
    const Vec2 bottomLeft(slot->bitmap_left, slot->bitmap_top - field.height);
    picture->bounds = {bottomLeft / float{kPixelsPerEm},
                       (bottomLeft + Vec2(field.width, field.height)) / float{kPixelsPerEm}};
    picture->tile = Atlas::Shared().Add(field);
    return *picture;
}

float Font::ContourAt(float distance) {
    constexpr float kFaintest = 0.1f;  // Leaves room to smooth the edge inside the picture.
    // The letter's edge is at 0.5. At 0.125 em, or 7 pixels, the level is 0.25; from 0.2 em on it
    // stays at 0.1.
    return std::max(kFaintest, 0.5f - 0.5f * distance * kPixelsPerEm / kSpread);
}

}  // namespace engine::ui
