#include "engine/platform/interrupts.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t interrupted = 0;

}  // namespace

void CatchInterrupts() {
    interrupted = 0;
    for (int number : {SIGINT, SIGTERM, SIGHUP}) {
        const auto before = std::signal(number, [](int) { interrupted = 1; });
        // Started to outlive its terminal, as under nohup, the game lets the terminal close.
        if (number == SIGHUP && before == SIG_IGN) std::signal(number, SIG_IGN);
    }
}

bool IsInterrupted() {
    return interrupted != 0;
}

}  // namespace engine
