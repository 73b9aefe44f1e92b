#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/statics.h"

namespace engine::Log {
namespace {

struct State {
    Event<LogLevel, std::string_view> written;
    bool printing = true;
    bool notifying = false;
};

}  // namespace

std::string Line(LogLevel level, std::string_view text) {
    constexpr const char* kNames[] = {"info", "warning", "error", "exception"};
    return fmt::format("[{}] {}", kNames[static_cast<int>(level)], text);
}

void Write(LogLevel level, std::string_view text) {
    State& state = Static<State>();
    if (state.printing) {
        std::puts(Line(level, text).c_str());
        std::fflush(stdout);
    }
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
