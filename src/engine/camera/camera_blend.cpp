/*
 * Maps the time since a blend began to the new camera's weight.
 */
#include "engine/camera/camera_blend.h"

namespace engine {

float CameraBlend::WeightAt(float seconds) const {
    // Without a positive time t is 1, where each curve gives 1, so the blend is over at once.
    const float t = time > 0 ? Clamp01(seconds / time) : 1;
    switch (style) {
        case BlendStyle::Cut: return 1;
        case BlendStyle::EaseInOut: return t * t * (3 - 2 * t);
        case BlendStyle::EaseIn: return t * (1 + t - t * t);
        case BlendStyle::EaseOut: return t * t * (2 - t);
        case BlendStyle::HardIn: return t * t * t;
        case BlendStyle::HardOut: return 1 - (1 - t) * (1 - t) * (1 - t);
        case BlendStyle::Linear: break;
    }
    return t;
}

}  // namespace engine
