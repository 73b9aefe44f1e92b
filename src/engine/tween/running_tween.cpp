/*
 * Spends a frame's seconds on a tween's delay and then on its passes. Advance is the outer loop,
 * and AdvancePass is what a timed tween or a sequence makes of one pass. Each level leaves the
 * time it did not need in `seconds`, so loops and steps follow each other without losing any.
 */
#include "engine/tween/running_tween.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/object.h"

namespace engine {
namespace {

/// Moves time from `seconds` into `spent`, up to `length`. True when that is reached.
bool Spend(float& seconds, float& spent, float length) {
    const float left = length - spent;
    if (seconds < left) {
        spent += std::exchange(seconds, 0.0F);
        return false;
    }
    // An earlier call may have spent the length in full; then no time is taken.
    if (left > 0) seconds -= left;
    spent = length;
    return true;
}

}  // namespace

bool RunningTween::Advance(float& seconds) {
    if (!Spend(seconds, waited, delay)) return false;
    for (float before = seconds; AdvancePass(seconds); before = seconds) {
        // A negative count never ends, and 0 plays once, like 1.
        if (loops >= 0 && ++loopsDone >= loops) return true;
        if (seconds == before) break;  // a pass that takes no time is made once a frame
    }
    return false;
}

void RunningTween::Rewind() {
    waited = 0;
    loopsDone = 0;
}

void RunningTween::Complete() const {
    Guard(subject.Get(), completed);
}

bool RunningTween::IsOrphaned() const {
    return !std::ranges::all_of(owners, &Identity::IsAlive);
}

bool TimedTween::AdvancePass(float& seconds) {
    const bool ended = Spend(seconds, elapsed, duration);
    // A length of 0 always counts as ended, so it is never divided by.
    Show(ended ? 1 : Eased(ease, elapsed / duration));
    if (ended) elapsed = 0;
    return ended;
}

void TweenSequence::Append(std::unique_ptr<RunningTween> step) {
    // Owners are copied now: one linked to the step later ends that step alone, which is then
    // skipped.
    owners.insert(owners.end(), step->owners.begin(), step->owners.end());
    if (!subject) subject = step->subject;
    steps.push_back(std::move(step));
}

bool TweenSequence::AdvancePass(float& seconds) {
    for (; current < steps.size(); ++current) {
        RunningTween& step = *steps[current];
        if (!step.IsAlive()) continue;
        if (!step.Advance(seconds)) return false;
        // Rewound first, so that the sequence's next loop plays the step's delay and loops again.
        step.Rewind();
        step.Complete();
        // The completion may have killed the sequence.
        if (!IsAlive()) return false;
    }
    current = 0;
    return true;
}

}  // namespace engine
