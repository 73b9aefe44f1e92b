#pragma once

#include <chrono>
#include <string>

namespace Vinteral {

/// A point of clock time, from which to measure spans that may include an absence of the player.
class Moment {
public:
    static Moment Now();

    /// The wall clock goes on while the process is suspended and runs no frames; the frames' own clock goes on when
    /// the wall clock is set back or the run is simulated. This is the longer of their two spans.
    float SecondsSince() const;
    /// In local time.
    std::string ToText() const;

private:
    std::chrono::system_clock::time_point wallTime;
    float frameTime = 0;
};

}  // namespace Vinteral
