#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// A started routine, with the chain of those nested in it.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& host, Routine routine);

    bool IsOver() const { return !GetIdentity().IsAlive(); }
    bool IsHostedBy(const Component& component) const { return host == &component; }
    bool IsDue(Wait::Kind moment) const;
    /// Runs to the next wait.
    void Resume();
    void Stop();

private:
    void BeginWait(Wait next);

    Component* host;
    Routine routine;
    Routine::Frame current;
    Wait::Kind waitingFor = Wait::Kind::NextFrame;
    std::int64_t waitingSinceFrame = 0;
    double dueAt = 0;
};

/// Owns all running routines, and resumes them in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& host, Routine routine);
    void StopAllOf(const Component& host);
    /// `NextFrame` is also the moment of the waits in seconds.
    void Resume(Wait::Kind moment);
    /// Frees those that are over. None may be running.
    void Sweep();

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace engine
