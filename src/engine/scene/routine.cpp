/*
 * Connects coroutine frames to the scheduler through their promises: awaiting a `Wait` records it,
 * and awaiting a routine links caller and callee.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

namespace engine {

void RoutineHandle::Stop() {
    if (routine) routine->Stop();
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

void Routine::promise_type::Nested::await_resume() const {
    if (routine.frame.promise().error) std::rethrow_exception(routine.frame.promise().error);
}

std::suspend_always Routine::promise_type::await_transform(Wait awaited) {
    wait = awaited;
    return {};
}

Routine::promise_type::Nested Routine::promise_type::await_transform(Routine routine) {
    callee = routine.frame;
    callee.promise().caller = Frame::from_promise(*this);
    // The awaiter takes ownership, keeping the nested frame alive until `await_resume` has read
    // its error.
    return {{}, std::move(routine)};
}

}  // namespace engine
