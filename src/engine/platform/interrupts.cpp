#include "engine/platform/interrupts.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t interrupted = 0;

}  // namespace

void CatchInterrupts() {
    interrupted = 0;
    for (int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { interrupted = 1; });
}

bool IsInterrupted() {
    return interrupted != 0;
}

}  // namespace engine
