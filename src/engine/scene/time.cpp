/*
 * Advances scaled and unscaled time once a frame, then lets fixed steps follow the scaled time in
 * equal strides. BeginFrame comes first, and BeginFixedStep gives true for each step that still
 * fits.
 */
#include "engine/scene/time.h"

#include "engine/core/statics.h"
#include "engine/math/math.h"
#include "engine/scene/clock.h"

namespace engine {

void Clock::BeginFrame(float seconds) {
    ++frames;
    ++drawnPoseChanges;
    unscaledDelta = Clamp(seconds, 0, Time::kLongestFrame);
    delta = unscaledDelta * scale;
    unscaledNow += unscaledDelta;
    now += delta;
}

bool Clock::BeginFixedStep() {
    // With now at 0.05, the steps ending at 0.02 and 0.04 run, and the one ending at 0.06 waits
    // for a later frame.
    if (FixedNow() + Time::kFixedDelta > now) return false;
    ++fixedSteps;
    ++drawnPoseChanges;
    return inFixedStep = true;
}

double Clock::FixedNow() const {
    // Multiplying the count keeps rounding errors from adding up over many steps.
    return static_cast<double>(fixedSteps) * Time::kFixedDelta;
}

float Time::Now() {
    const Clock& clock = Static<Clock>();
    return static_cast<float>(clock.inFixedStep ? clock.FixedNow() : clock.now);
}

float Time::Delta() {
    return InFixedStep() ? kFixedDelta : Static<Clock>().delta;
}

float Time::UnscaledNow() {
    return static_cast<float>(Static<Clock>().unscaledNow);
}

float Time::UnscaledDelta() {
    return InFixedStep() ? kFixedDelta : Static<Clock>().unscaledDelta;
}

float Time::Scale() {
    return Static<Clock>().scale;
}

void Time::SetScale(float scale) {
    constexpr float kFastest = 100;
    // Negative scales and NaN both fail the comparison and become 0.
    Static<Clock>().scale = scale > 0 ? std::min(scale, kFastest) : 0;
}

std::int64_t Time::FrameCount() {
    return Static<Clock>().frames;
}

std::int64_t Time::FixedStepCount() {
    return Static<Clock>().fixedSteps;
}

bool Time::InFixedStep() {
    return Static<Clock>().inFixedStep;
}

float Time::FixedStepFraction() {
    const Clock& clock = Static<Clock>();
    return Clamp01(static_cast<float>(clock.now - clock.FixedNow()) / kFixedDelta);
}

}  // namespace engine
