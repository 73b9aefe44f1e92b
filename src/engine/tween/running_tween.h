#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;

/// What a `Tween` refers to: the delay, loops and completion around one pass of something.
class RunningTween : public Tracked {
public:
    /// Uses up `seconds`. True after the last loop, with the time to spare left in `seconds`.
    bool Advance(float& seconds);
    /// Back to before the delay. The starting value is kept.
    void Rewind();
    /// Calls `completed` inside the callback boundary.
    void Complete() const;

    bool IsAlive() const { return GetIdentity().IsAlive() && !IsOrphaned(); }
    void Kill() { Expire(); }

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    bool unscaled = false;
    Action completed;
    /// It dies with any of these.
    std::vector<Identity> owners;
    /// What it moves, or its first step does: the object that an exception is logged with.
    Handle<Object> subject;

private:
    /// The same as `Advance`, for one loop; the call after the last of a pass starts the next.
    virtual bool AdvancePass(float& seconds) = 0;
    bool IsOrphaned() const;

    float waited = 0;
    int loopsDone = 0;
};

/// A pass of a fixed length.
class TimedTween : public RunningTween {
public:
    explicit TimedTween(float duration) : duration(duration) {}

private:
    bool AdvancePass(float& seconds) override;
    /// `progress` is eased, and so may lie outside 0 to 1.
    virtual void Show(float /*progress*/) {}

    float duration;
    float elapsed = 0;
};

/// A pass through other tweens, one after the other.
class TweenSequence final : public RunningTween {
public:
    void Append(std::unique_ptr<RunningTween> step);

private:
    bool AdvancePass(float& seconds) override;

    std::vector<std::unique_ptr<RunningTween>> steps;
    std::size_t current = 0;
};

}  // namespace engine
