#pragma once

#include "engine/content/fields.h"

namespace engine {

/// "In" is the arrival at the new camera, "out" the departure from the old one.
enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear };
ENGINE_ENUM(BlendStyle, Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear)

/// How the picture goes over from one virtual camera to the next.
struct CameraBlend {
    /// The new camera's share, from 0 to 1, that many seconds into the blend.
    float WeightAt(float seconds) const;

    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2;
    ENGINE_FIELDS(CameraBlend, style, time)
};

}  // namespace engine
