/*
 * Reads the wall clock and the frame clock together, so that a later span can be taken from both.
 */
#include "services/session/moment.h"

#include <fmt/chrono.h>

#include "engine/scene/time.h"

namespace Vinteral {

using std::chrono::system_clock;

Moment Moment::Now() {
    Moment now;
    now.wallTime = system_clock::now();
    now.frameTime = engine::Time::UnscaledNow();
    return now;
}

float Moment::SecondsSince() const {
    const std::chrono::duration<float> onTheWall = system_clock::now() - wallTime;
    // After 600 s of suspension with 2 s of frames, this gives 600.
    return std::max(onTheWall.count(), engine::Time::UnscaledNow() - frameTime);
}

std::string Moment::ToText() const {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(system_clock::to_time_t(wallTime)));
}

}  // namespace Vinteral
