#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Lines of the form `[info] text` on standard output: the game's console. Main thread only. A text may colour its
/// words with the rich-text tags `<color=#RRGGBB>` and `</color>`: a terminal shows the colours, a file or a pipe
/// the words alone. One call writes one line, whatever the text holds: its control characters are escaped.
namespace Log {

void Write(LogLevel level, std::string_view text);
/// The line as a file or a pipe gets it.
std::string Line(LogLevel level, std::string_view text);
/// The line as a terminal gets it.
std::string TerminalLine(LogLevel level, std::string_view text);
/// Hears every line of this run, except those that its own listeners write. The text is as given: `Line` makes it
/// the line that was printed.
Event<LogLevel, std::string_view>& Written();
/// Tests turn printing off and listen instead.
void SetPrinting(bool on);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
}  // namespace engine
