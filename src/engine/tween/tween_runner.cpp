/*
 * Advances the tweens once a frame in the Tweens stage, which the constructor signs up for. Slots
 * are emptied or marked dead during the pass and erased only after it, so indices hold while
 * callbacks run.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {

TweenRunner::TweenRunner() {
    OnFrame(FrameStage::Tweens).Add(this, &TweenRunner::Advance);
}

Tween TweenRunner::Add(std::unique_ptr<RunningTween> tween) {
    return Tween(tweens.emplace_back(std::move(tween)).get());
}

std::unique_ptr<RunningTween> TweenRunner::Take(const RunningTween& tween) {
    const auto found = std::ranges::find(tweens, &tween, &std::unique_ptr<RunningTween>::get);
    // Leaves a null in the slot, which Advance skips and then erases.
    return found != tweens.end() ? std::move(*found) : nullptr;
}

void TweenRunner::Advance() {
    // What a completion starts waits for the next frame, so a chain of them cannot hold this one up.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // A plain pointer, as a callback that adds a tween may reallocate the vector.
        RunningTween* tween = tweens[i].get();
        if (!tween || !tween->IsAlive()) continue;
        float seconds = tween->unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (!tween->Advance(seconds)) continue;
        // Killed first, so that the callback already finds it inactive.
        tween->Kill();
        tween->Complete();
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween || !tween->IsAlive(); });
}

}  // namespace engine
