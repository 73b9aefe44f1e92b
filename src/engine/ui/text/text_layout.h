#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/align.h"
#include "engine/ui/text/rich_text.h"

namespace engine::ui {

struct TextStyle {
    float size = 24;  ///< The em, in the units of the box: pixels on a canvas, metres in the world.
    Align align = Align::Center;
    bool bold = false;
    bool wrap = true;          ///< Break lines at spaces to keep within the box.
    float minScale = 0.5f;     ///< How far the text may shrink to fit the box; 1 forbids it.
    float lineSpacing = 1.2f;  ///< In ems.

    bool operator==(const TextStyle&) const = default;
};

/// A letter at its pen position on the baseline, measured from the middle of the box.
struct PlacedGlyph : Letter {
    Vec2 origin{};
};

/// Rich text broken into lines and placed in a box. Needs no display; DrawList::AddText draws it.
class TextLayout {
public:
    /// A side of 0 sets no limit, and the text is aligned about the origin on that axis.
    /// Does nothing when the arguments are those of the last call.
    void Set(std::string_view newText, const TextStyle& newStyle, Vec2 newBox = {});

    std::span<const PlacedGlyph> Glyphs() const { return glyphs; }
    /// The room that the lines take.
    Vec2 Size() const { return extent * shrink; }
    /// 1, or less when the text had to shrink.
    float Shrink() const { return shrink; }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float size = 0;
    };

    void ShrinkToFit();
    void BreakLines(float maxWidth);
    Line LineFrom(std::size_t begin, float maxWidth) const;
    void PlaceGlyphs();

    std::string text;
    TextStyle style;
    Vec2 box{};

    std::vector<Letter> letters;
    std::vector<Line> lines;
    std::vector<PlacedGlyph> glyphs;
    Vec2 extent{};  ///< Before shrinking.
    float shrink = 1;
};

}  // namespace engine::ui
