/*
 * Parses the text into letters, breaks them into lines at ever smaller scales until they fit, then
 * places the glyphs. Letters, lines and extent stay unshrunk; the scale is applied when sizes are
 * read and glyphs placed.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/area.h"
#include "engine/ui/text/font.h"

namespace engine::ui {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestScale = 0.05f;

/// A little generous, so that a box made to a text's measure holds it in spite of rounding.
float Limit(float side) {
    return side > 0 ? side * 1.0001f : kInfinity;
}

}  // namespace

void TextLayout::Set(std::string_view newText, const TextStyle& newStyle, Vec2 newBox) {
    if (text == newText && style == newStyle && box == newBox) return;
    text = newText;
    style = newStyle;
    box = newBox;
    ParseRichText(text, {.size = style.size, .bold = style.bold}, letters);
    ShrinkToFit();
    PlaceGlyphs();
}

void TextLayout::ShrinkToFit() {
    // The floor ends the loop even if the style asks for a scale of 0.
    const float smallest = std::max(kSmallestScale, style.minScale);
    const Vec2 limit(Limit(box.x), Limit(box.y));
    for (shrink = 1;; shrink = std::max(smallest, shrink * kShrinkStep)) {
        // Letters keep their full size, so the limit grows instead: a box of 100 at scale 0.5
        // breaks at 200.
        BreakLines(style.wrap ? limit.x / shrink : kInfinity);
        // At the smallest scale the text is kept even if it overflows.
        if (shrink <= smallest || (Size().x <= limit.x && Size().y <= limit.y)) return;
    }
}

void TextLayout::BreakLines(float maxWidth) {
    lines.clear();
    extent = {};
    // The space or line feed at which a line ends belongs to no line.
    for (std::size_t begin = 0; begin < letters.size(); begin = lines.back().end + 1) {
        const Line& line = lines.emplace_back(LineFrom(begin, maxWidth));
        extent.x = std::max(extent.x, line.width);
        // Two lines of size 20 at spacing 1.2 take 20 + 24 = 44.
        extent.y += line.size * (begin == 0 ? 1 : style.lineSpacing);
    }
}

TextLayout::Line TextLayout::LineFrom(std::size_t begin, float maxWidth) const {
    Font& font = Font::Shared();
    // Starting from the first letter, even a line feed, gives an empty line its height.
    Line line{begin, begin, 0, letters[begin].size};
    std::optional<Line> untilLastSpace;
    for (; line.end < letters.size() && letters[line.end].code != '\n'; ++line.end) {
        const Letter& letter = letters[line.end];
        // Copied before the space is added, so its width does not count.
        if (letter.code == ' ') untilLastSpace = line;
        line.width += font.Advance(letter.code) * letter.size;
        line.size = std::max(line.size, letter.size);
        // A first word that is too wide is not split.
        if (line.width > maxWidth && untilLastSpace) return *untilLastSpace;
    }
    return line;
}

void TextLayout::PlaceGlyphs() {
    Font& font = Font::Shared();
    const Vec2 fraction = FractionOf(style.align);
    const Vec2 anchor = Area::Around({}, box).At(fraction);
    // Starts at the top of the block: a centred height of 44 starts at 22, and its last line ends
    // at -22.
    float bottom = anchor.y + Size().y * (1 - fraction.y);

    glyphs.clear();
    for (const Line& line : lines) {
        const float em = line.size * shrink;
        bottom -= em * (line.begin == 0 ? 1 : style.lineSpacing);
        // Capitals and digits stand in the middle of their line, which is what looks centred on a button.
        Vec2 pen(anchor.x - line.width * shrink * fraction.x, bottom + em * (1 - font.CapHeight()) / 2);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            PlacedGlyph& glyph = glyphs.emplace_back(PlacedGlyph{letters[i], pen});
            glyph.size *= shrink;
            pen.x += font.Advance(glyph.code) * glyph.size;
        }
    }
}

}  // namespace engine::ui
