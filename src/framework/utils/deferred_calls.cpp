/*
 * Coroutines that wait first and then call the method once.
 */
#include "framework/utils/deferred_calls.h"

namespace CorvelUtils::Utilities {

using namespace engine;

Routine FramedMethod(Action method) {
    return N_FramedMethod(1, std::move(method));
}

Routine N_FramedMethod(int frameSkip, Action method) {
    co_await EndOfFrame();
    // One frame end has already passed: 3 waits for two more; 1, 0 or less for none.
    for (int count = 1; count < frameSkip; ++count) co_await EndOfFrame();
    method();
}

Routine SecondsMethod(float seconds, Action method) {
    co_await Seconds(seconds);
    method();
}

}  // namespace CorvelUtils::Utilities
