/*
 * Passes settings on to the tween behind a handle and does nothing once the handle is empty.
 * Setters return a copy of the handle, so calls can be chained. A new tween belongs to the runner
 * until Append moves it into a sequence.
 */
#include "engine/tween/tween.h"

#include "engine/core/statics.h"
#include "engine/tween/tween_runner.h"

namespace engine {

Tween Tween::SetEase(Ease ease) const {
    if (running) running->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (running) running->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count) const {
    if (running) running->loops = count;
    return *this;
}

Tween Tween::SetUnscaled(bool on) const {
    if (running) running->unscaled = on;
    return *this;
}

Tween Tween::SetLink(const Tracked& owner) const {
    if (running) running->owners.push_back(owner.GetIdentity());
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (running) running->completed = std::move(action);
    return *this;
}

Tween Tween::Append(Tween step) const {
    if (!running || !step.running) return *this;
    auto* sequence = running.As<TweenSequence>();
    // Checked before Take, since a throw after it would destroy the step.
    if (!sequence || step.running == running) throw std::logic_error("Only a sequence takes steps, and never itself");
    auto taken = Static<TweenRunner>().Take(*step.running);
    if (!taken) throw std::logic_error("This tween is a step of a sequence already");
    sequence->Append(std::move(taken));
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // An interval is a timed tween that shows nothing. It goes through the runner because Append
    // takes its steps from there.
    return Append(Static<TweenRunner>().Add(std::make_unique<TimedTween>(seconds)));
}

bool Tween::IsActive() const {
    return running && running->IsAlive();
}

void Tween::Kill() const {
    // Only marks it dead; the runner drops it at the end of its next pass, and a sequence skips
    // it.
    if (running) running->Kill();
}

}  // namespace engine
