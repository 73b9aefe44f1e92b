#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Lines of the form `[info] text` on standard output. Main thread only.
namespace Log {

void Write(LogLevel level, std::string_view text);
/// The line as it is printed.
std::string Line(LogLevel level, std::string_view text);
/// Hears every line of this run, except those that its own listeners write.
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
