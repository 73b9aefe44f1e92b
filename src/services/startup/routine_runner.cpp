/*
 * Looks up the one runner and logs when there is none, but still returns the empty handle to the
 * caller.
 */
#include "services/startup/routine_runner.h"

#include "engine/core/log.h"

namespace Vinteral {

engine::Handle<RoutineRunner> RoutineRunner::Instance() {
    const engine::Handle<RoutineRunner> runner = OnePerRun::Instance();
    if (!runner) engine::Log::Error("RoutineRunner is not initialized. It must be bound by the scene's container.");
    return runner;
}

}  // namespace Vinteral
