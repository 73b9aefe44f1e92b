#pragma once

#include "engine/scene/component.h"

namespace engine {

struct CameraShot;

/// Shakes the virtual camera of its node. At an amplitude gain of 0 the picture is still.
class CameraNoise final : public Component {
public:
    float AmplitudeGain() const { return amplitudeGain; }
    void SetAmplitudeGain(float gain) { amplitudeGain = gain; }
    float FrequencyGain() const { return frequencyGain; }
    void SetFrequencyGain(float gain) { frequencyGain = gain; }

    void Shake(CameraShot& shot, float seconds);

private:
    float phase = 0;

    float amplitudeGain = 0;
    float frequencyGain = 1;
    /// At gains of 1: the reach along the camera's axes, the degrees about them, and the swings a second.
    Vec3 positionAmplitude{0.1F, 0.1F, 0};
    Vec3 rotationAmplitude{0.5F};
    float frequency = 6;
    ENGINE_FIELDS(CameraNoise, amplitudeGain, frequencyGain, positionAmplitude, rotationAmplitude, frequency)
};

}  // namespace engine
