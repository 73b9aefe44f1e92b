#pragma once

#include <cstdint>

/// The clock. It stands still within a frame; inside a fixed step it gives that step's time and length.
namespace engine::Time {

inline constexpr float kFixedDelta = 0.02F;
/// A longer frame counts as this long, which bounds the catching up after a stall.
inline constexpr float kLongestFrame = 0.2F;

/// Scaled seconds since start-up.
float Now();
float Delta();
float UnscaledNow();
float UnscaledDelta();

float Scale();
/// Takes effect from the next frame. At 0 fixed steps stop, while frames and unscaled time go on.
void SetScale(float scale);

/// 0 before the first frame.
std::int64_t FrameCount();
std::int64_t FixedStepCount();
bool InFixedStep();
/// How far the frame lies between the last fixed step and the next, from 0 to 1.
float FixedStepFraction();

}  // namespace engine::Time
