/*
 * Runs each started coroutine up to its next wait and polls it at later moments until it ends. A
 * nested routine runs in place of its caller, so one entry stands for a whole chain. Stopping only
 * marks an entry as over; the memory stays until Sweep, which lets a routine stop itself or others
 * while the list is being walked.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/core/guard.h"
#include "engine/core/statics.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"

namespace engine {

RunningRoutine::RunningRoutine(Component& host, Routine routine)
    : host(&host), routine(std::move(routine)), current(this->routine.frame) {
    ++host.runningRoutines;
}

bool RunningRoutine::IsDue(Wait::Kind moment) const {
    using enum Wait::Kind;
    if (IsOver()) return false;
    if (waitingFor == FixedStep || waitingFor == EndOfFrame) return moment == waitingFor;

    const Clock& clock = Static<Clock>();
    // A wait begun in this frame is never due in it, so even a wait of 0 seconds lasts until the
    // next frame.
    if (moment != NextFrame || clock.frames == waitingSinceFrame) return false;
    return waitingFor == NextFrame || (waitingFor == Seconds ? clock.now : clock.unscaledNow) >= dueAt;
}

void RunningRoutine::Resume() {
    while (!IsOver()) {
        current.resume();
        Routine::promise_type& promise = current.promise();
        // Entering a nested routine and returning from it both stay in this loop, so neither costs
        // a frame.
        if (promise.callee) {
            current = std::exchange(promise.callee, nullptr);
        } else if (!current.done()) {
            return BeginWait(promise.wait);
        } else if (promise.caller) {
            current = promise.caller;
        } else {
            if (promise.error) Guard(host, [&] { std::rethrow_exception(promise.error); });
            Stop();
        }
    }
}

void RunningRoutine::BeginWait(Wait next) {
    // Without this slack, rounding would decide whether a wait of a whole number of frames takes one more.
    constexpr double kSlack = 1e-5;
    const Clock& clock = Static<Clock>();
    waitingFor = next.kind;
    waitingSinceFrame = clock.frames;
    // A negative wait counts as 0. Half a second begun at 2.0 falls due at 2.49999.
    dueAt = (next.kind == Wait::Kind::Seconds ? clock.now : clock.unscaledNow) + std::max(0.0F, next.seconds) - kSlack;
}

void RunningRoutine::Stop() {
    if (IsOver()) return;
    --host->runningRoutines;
    Expire();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    RunningRoutine* started = routines.emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine))).get();
    started->Resume();
    return RoutineHandle(started);
}

void RoutineScheduler::StopAllOf(const Component& host) {
    for (const auto& routine : routines) {
        if (routine->IsHostedBy(host)) routine->Stop();
    }
}

void RoutineScheduler::Resume(Wait::Kind moment) {
    // A resumed routine may start others, which can reallocate the list: hence the index. The
    // newcomers have already run to their first wait, so the old count leaves them out.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->IsDue(moment)) routines[i]->Resume();
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
}

}  // namespace engine
