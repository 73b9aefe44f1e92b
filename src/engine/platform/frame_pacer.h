#pragma once

#include <chrono>

namespace engine {

/// Keeps frames to a target rate by sleeping between them.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last. A rate of 0 or less sets no limit.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
};

}  // namespace engine
