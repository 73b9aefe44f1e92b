#pragma once

#include <deque>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace playtest {

/// A step could not do what the script asked: exit status 1.
class StepFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// SIGINT, SIGTERM or SIGHUP came: the script stops, and the game quits as the closed window of a game does.
struct Interrupted {};

/// A running game on a simulated clock of 60 frames a second. Steps may look at its world, and act only by input.
class Session : public engine::Tracked {
public:
    static constexpr float kFrameSeconds = 1.0F / 60;

    explicit Session(engine::Application& application, std::uint64_t seed = 0);

    /// Throws `Interrupted` once SIGINT, SIGTERM or SIGHUP has come, if `engine::CatchInterrupts` was called.
    void RunFrame();
    /// `beforeFrame` is where a step gives its input.
    void Run(float seconds, const engine::Action& beforeFrame = {});
    /// Runs until a log line after the last match contains the text; fails when the time is up.
    void Await(std::string_view text, float seconds, const engine::Action& beforeFrame = {});

    /// For a step's own generator; the game's is not the script's to draw from.
    std::uint64_t Seed() const { return seed; }

private:
    void OnLine(engine::LogLevel level, std::string_view text);
    bool TakeMatch(std::string_view text);

    engine::Application& application;
    std::uint64_t seed;
    std::deque<std::string> unmatched;
};

}  // namespace playtest
