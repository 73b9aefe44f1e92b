/*
 * Walks through marked-up UTF-8 once, taking either a tag, which changes the current dress, or a
 * character, which is passed on in that dress. Both public functions share this walk, so they
 * agree on what counts as a tag.
 */
#include "engine/ui/text/rich_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace engine::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: 0xE2 starts three bytes. A single one
    // marks a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For E2 82 AC the mask 0x0F leaves 2, and six bits from each further byte make 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in place to start the next character.
        if (text.empty() || !ContinuesCharacter(text.front())) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<float> ParseSize(std::string_view text, float plainSize) {
    float size = 0;
    const std::string_view unit(std::from_chars(text.begin(), text.end(), size).ptr, text.end());
    // A failed parse leaves 0, and this form of the test turns away NaN as well.
    if (!(size > 0 && std::isfinite(size))) return std::nullopt;
    // Relative to the plain size, not to the enclosing tag: 80% of 24 is 19.2 at any depth.
    if (unit == "%") return plainSize * size / 100;
    return unit.empty() ? std::optional(size) : std::nullopt;
}

/// The values of nested tags of one kind. Beyond its depth the innermost is replaced.
template <class T>
class Nest {
public:
    explicit Nest(T outermost) { values[0] = outermost; }
    const T& Top() const { return values[depth]; }
    // Slot 0 holds the plain value, so seven tags nest and an eighth overwrites slot 7.
    void Open(T value) { values[depth = std::min(depth + 1, values.size() - 1)] = value; }
    // A closing tag without an opening one changes nothing.
    void Close() { depth -= depth > 0; }

private:
    std::array<T, 8> values{};
    std::size_t depth = 0;
};

/// The tags in force at a point of a text.
class Markup {
public:
    explicit Markup(const Letter& plain) : plain(plain), sizes(plain.size), colors(plain.color) {}

    // Bold and italic are flags, not nests: one closing tag ends them, though a plain style that
    // is bold stays so.
    Letter Dress(char32_t code) const { return {code, sizes.Top(), colors.Top(), bold || plain.bold, italic}; }

    /// Obeys and removes a tag at the start of the text, if one is there.
    bool TakeTag(std::string_view& text) {
        const std::size_t end = text.front() == '<' ? text.find('>') : text.npos;
        // The text is untouched on failure, so the bracket is then read as a character.
        if (end == text.npos || !Obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    bool Obey(std::string_view tag) {
        if (tag.starts_with("color=")) return Open(colors, Color::Parse(tag.substr(6)));
        if (tag.starts_with("size=")) return Open(sizes, ParseSize(tag.substr(5), plain.size));
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic = tag == "i";
        } else if (tag == "/color") {
            colors.Close();
        } else if (tag == "/size") {
            sizes.Close();
        } else {
            return false;
        }
        return true;
    }

    static bool Open(auto& nest, const auto& value) {
        if (value) nest.Open(*value);
        // A value that cannot be parsed makes the whole tag plain text.
        return value.has_value();
    }

    Letter plain;
    Nest<float> sizes;
    Nest<std::optional<Color>> colors;
    bool bold = false;
    bool italic = false;
};

/// Calls `visit(letter, bytes)` for each character that shows.
void ForEachLetter(std::string_view text, const Letter& plain, auto visit) {
    Markup markup(plain);
    while (!text.empty()) {
        if (text.starts_with("<br>")) {
            text.remove_prefix(4);
            visit(markup.Dress('\n'), "\n");
        } else if (!markup.TakeTag(text)) {
            const char* start = text.data();
            const char32_t code = TakeCharacter(text);
            // The source bytes, even where the letter became a replacement character.
            visit(markup.Dress(code), std::string_view(start, text.data()));
        }
    }
}

}  // namespace

void ParseRichText(std::string_view text, const Letter& plain, std::vector<Letter>& letters) {
    letters.clear();
    ForEachLetter(text, plain, [&](const Letter& letter, std::string_view) { letters.push_back(letter); });
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    ForEachLetter(text, {.size = 1}, [&](const Letter&, std::string_view bytes) { plain += bytes; });
    return plain;
}

}  // namespace engine::ui
