#pragma once

#include <cstdint>

namespace engine {

/// The state behind `Time`, advanced by the application. Sums are doubles, so that hours of play lose no steps.
struct Clock {
    void BeginFrame(float seconds);
    /// False when the fixed steps have caught up with the frame.
    bool BeginFixedStep();
    void EndFixedStep() { inFixedStep = false; }
    double FixedNow() const;

    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
    std::int64_t fixedSteps = 0;
    /// Grows with every change that can move a drawn pose: a node's pose, parent or smoothing, and each step and frame.
    /// A node's cached drawn pose holds while this stays the same, as it does while a frame is drawn.
    std::int64_t drawnPoseChanges = 0;
    bool inFixedStep = false;
};

}  // namespace engine
