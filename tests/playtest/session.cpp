/*
 * Drives the game frame by frame on a fixed time step and queues the lines it logs. Waiting for a
 * line uses up the queue, so successive waits match lines in the order they were logged.
 */
#include "playtest/session.h"

#include "engine/math/math.h"
#include "engine/platform/interrupts.h"
#include "playtest/ear.h"

namespace playtest {

using namespace engine;

Session::Session(Application& application, std::uint64_t seed) : application(application), seed(seed) {
    Log::Written().Add(this, &Session::OnLine);
    Ear::Shared();
}

void Session::RunFrame() {
    if (IsInterrupted()) throw Interrupted{};
    application.RunFrame(kFrameSeconds);
}

void Session::Run(float seconds, const Action& beforeFrame) {
    // Counts whole frames: 0.1 s is 6, and less than half a frame runs none.
    for (int left = RoundToInt(seconds / kFrameSeconds); left > 0; --left) {
        beforeFrame();
        RunFrame();
    }
}

void Session::Await(std::string_view text, float seconds, const Action& beforeFrame) {
    // The queue is searched before the time is checked, so a line logged earlier matches without a
    // frame, and one from the very last frame still counts.
    for (int left = RoundToInt(seconds / kFrameSeconds); !TakeMatch(text); --left) {
        if (left <= 0) throw StepFailed(fmt::format("no line with \"{}\" came in {} s", text, seconds));
        beforeFrame();
        RunFrame();
    }
}

void Session::OnLine(LogLevel level, std::string_view text) {
    unmatched.push_back(Log::Line(level, text));
}

bool Session::TakeMatch(std::string_view text) {
    // Lines before the match are thrown away with it, so a later wait cannot find them.
    while (!unmatched.empty()) {
        const bool matches = unmatched.front().find(text) != std::string::npos;
        unmatched.pop_front();
        if (matches) return true;
    }
    return false;
}

}  // namespace playtest
