#pragma once

#include "engine/core/delegate.h"
#include "engine/tween/ease.h"

namespace engine {

class RunningTween;

/// Refers to a change over time made with `Tweens`. It runs whether or not this is kept, also while its target is
/// inactive, and dies with its target. Once it has ended, everything here does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Handle<RunningTween> running) : running(running) {}

    /// `OutQuad` unless set; `Linear` for a shake. A sequence leaves easing to its steps.
    Tween SetEase(Ease ease) const;
    /// Waited once, before the first loop. The starting value is read when the delay is over.
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, each time from its starting value; or `kForever`.
    Tween SetLoops(int count) const;
    /// Runs on unscaled time.
    Tween SetUnscaled(bool on = true) const;
    /// Makes it die with this object too.
    Tween SetLink(const Tracked& owner) const;
    /// Called after the last loop, when the tween is no longer active. Replaces an earlier one.
    Tween OnComplete(Action action) const;

    /// For a sequence: takes over a tween that has not started. It keeps its own settings, but runs on the
    /// sequence's time.
    Tween Append(Tween step) const;
    Tween AppendInterval(float seconds) const;

    /// From its making, delay included, until it completes or dies.
    bool IsActive() const;
    /// Stops where it is, without completing.
    void Kill() const;

private:
    Handle<RunningTween> running;
};

}  // namespace engine
