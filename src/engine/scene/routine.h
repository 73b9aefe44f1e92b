#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

class RunningRoutine;

/// Refers to a started routine, and tests false once it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RunningRoutine> routine) : routine(routine) {}

    explicit operator bool() const { return static_cast<bool>(routine); }
    /// Harmless when it has ended. A routine may stop itself: it runs on to its next wait, and ends there.
    void Stop();

private:
    Handle<RunningRoutine> routine;
};

/// What a routine waits for. Make one with the functions below.
struct Wait {
    enum class Kind { NextFrame, Seconds, UnscaledSeconds, FixedStep, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// Scaled time. Every wait lasts at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait UnscaledSeconds(float seconds) {
    return {Wait::Kind::UnscaledSeconds, seconds};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A coroutine that `Component::StartRoutine` runs. It can `co_await` a `Wait`, or another `Routine`, which costs no
/// frame. Take parameters by value, and never make one of a lambda with captures: it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RunningRoutine;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type {
    /// Passes on the exception that ended a nested routine.
    struct Nested : std::suspend_always {
        void await_resume() const;
        Routine routine;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(Wait awaited);
    Nested await_transform(Routine routine);

    Wait wait;
    Frame caller;
    Frame callee;
    std::exception_ptr error;
};

}  // namespace engine
