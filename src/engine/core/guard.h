#pragma once

namespace engine {

class Object;

/// Logs the exception being handled as an `[exception]` line, with the path of `where` when there is one.
void LogCurrentException(const Object* where);

/// The callback boundary: runs game code, and lets an exception end only that code. False when it threw.
template <class Function>
bool Guard(const Object* where, Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        LogCurrentException(where);
        return false;
    }
}

/// Runs a step on every way out of a scope. The step must not throw.
template <class Function>
class ScopeExit {
public:
    explicit ScopeExit(Function step) : step(step) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { step(); }

private:
    Function step;
};

}  // namespace engine
