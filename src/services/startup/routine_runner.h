#pragma once

#include "services/one_per_run.h"

namespace Vinteral {

/// Hosts routines for services that are not scene objects.
class RoutineRunner final : public OnePerRun<RoutineRunner> {
public:
    /// Logs an error when there is none.
    static engine::Handle<RoutineRunner> Instance();

    engine::RoutineHandle RunRoutine(engine::Routine routine) { return StartRoutine(std::move(routine)); }
    void StopRoutineSafe(engine::RoutineHandle handle) { handle.Stop(); }

private:
    void OnCreate() override { ClaimInstance(); }
};

}  // namespace Vinteral
