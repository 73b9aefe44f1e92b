/*
 * Turns a level and a text into one console line, prints it and then tells the listeners. The text
 * is escaped first, and after that its colour tags are dropped or translated for a terminal.
 * Listeners get the text as given, even while printing is off. The settings and the listeners live
 * in one State, reached through Static.
 */
#include "engine/core/log.h"

#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/core/statics.h"

namespace engine::Log {
namespace {

struct State {
    Event<LogLevel, std::string_view> written;
    bool printing = true;
    bool notifying = false;
};

/// A colour tag of rich text at the start of a text: how long it is, and the colour it opens, or none if it closes.
struct ColorTag {
    std::size_t length = 0;
    std::optional<std::array<int, 3>> color;
};

// Gives nothing for a malformed tag, which then stays in the line as plain text. `<color=#FF8000>`
// gives length 15 and the colour 255, 128, 0; with eight digits the last two are accepted but not
// read.
std::optional<ColorTag> ColorTagAt(std::string_view text) {
    constexpr std::string_view kClose = "</color>", kOpen = "<color=#";
    if (text.starts_with(kClose)) return ColorTag{kClose.size(), std::nullopt};
    if (!text.starts_with(kOpen)) return std::nullopt;
    const std::size_t end = text.find('>');
    const std::string_view hex = text.substr(kOpen.size(), end - kOpen.size());
    if (end == text.npos || (hex.size() != 6 && hex.size() != 8)) return std::nullopt;
    std::array<int, 3> color{};
    for (std::size_t i = 0; i < color.size(); ++i) {
        const char* first = hex.data() + 2 * i;
        // Both characters must be consumed, so a pair such as `1G` rejects the tag.
        if (std::from_chars(first, first + 2, color[i], 16).ptr != first + 2) return std::nullopt;
    }
    return ColorTag{end + 1, color};
}

/// Control characters become visible escapes, so that a text cannot begin a line of its own or steer a terminal.
void AppendEscaped(std::string& line, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a plain char may be negative for bytes from 0x80 up and would then
        // pass the test for control characters.
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte == '\n') {
            line += "\\n";
        } else if (byte == '\r') {
            line += "\\r";
        } else if (byte == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            fmt::format_to(std::back_inserter(line), "\\x{:02X}", byte);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            // The second set of control characters, in UTF-8.
            fmt::format_to(std::back_inserter(line), "\\u{:04X}", next);
            ++i;
        } else {
            line += text[i];
        }
    }
}

/// The escaped text with its colour tags removed, or turned into a terminal's colours.
void AppendText(std::string& line, std::string_view text, bool coloured) {
    // Escaping has to come first, or it would also escape the terminal sequences added below.
    std::string escaped;
    AppendEscaped(escaped, text);
    // The colours still open, innermost last. Closing a blue tag inside a red one emits red again;
    // a closing tag with nothing open is removed all the same.
    std::vector<std::array<int, 3>> colors;
    for (std::string_view rest = escaped; !rest.empty();) {
        const std::optional<ColorTag> tag = rest.front() == '<' ? ColorTagAt(rest) : std::nullopt;
        if (!tag) {
            line += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        rest.remove_prefix(tag->length);
        if (tag->color) {
            colors.push_back(*tag->color);
        } else if (!colors.empty()) {
            colors.pop_back();
        }
        if (!coloured) continue;
        if (colors.empty()) {
            line += "\x1b[39m";
        } else {
            const auto [red, green, blue] = colors.back();
            fmt::format_to(std::back_inserter(line), "\x1b[38;2;{};{};{}m", red, green, blue);
        }
    }
    // A tag left open would otherwise colour whatever the terminal shows next.
    if (coloured && !colors.empty()) line += "\x1b[39m";
}

std::string Prefix(LogLevel level) {
    // In the order of LogLevel, whose value is the index.
    constexpr const char* kNames[] = {"info", "warning", "error", "exception"};
    return fmt::format("[{}] ", kNames[static_cast<int>(level)]);
}

}  // namespace

std::string Line(LogLevel level, std::string_view text) {
    std::string line = Prefix(level);
    AppendText(line, text, false);
    return line;
}

std::string TerminalLine(LogLevel level, std::string_view text) {
    std::string line = Prefix(level);
    AppendText(line, text, true);
    return line;
}

void Write(LogLevel level, std::string_view text) {
    State& state = Static<State>();
    if (state.printing) {
        const std::string line = ::isatty(STDOUT_FILENO) ? TerminalLine(level, text) : Line(level, text);
        // Null bytes in the text have become `\x00` by now, so the C string is not cut short.
        std::puts(line.c_str());
        // Output to a file or a pipe is normally buffered in blocks; flushing makes each line
        // appear at once.
        std::fflush(stdout);
    }
    // A line written by a listener is printed but not announced, which would otherwise recurse.
    // This also covers a listener that throws: RaiseGuarded logs the exception through Write,
    // which returns here, and the flag is then reset below.
    if (std::exchange(state.notifying, true)) return;
    state.written.RaiseGuarded(level, text);
    state.notifying = false;
}

Event<LogLevel, std::string_view>& Written() {
    return Static<State>().written;
}

void SetPrinting(bool on) {
    Static<State>().printing = on;
}

}  // namespace engine::Log
