#include "engine/camera/camera_noise.h"

#include "engine/camera/virtual_camera.h"

namespace engine {
namespace {

/// From -1 to 1 on each axis. Waves of unrelated lengths look random, and leave the game's random numbers alone.
Vec3 Wobble(float phase) {
    const float angle = phase * 2 * kPi;
    return 0.65F * glm::sin(angle * Vec3(1, 1.17F, 0.83F)) + 0.35F * glm::sin(angle * Vec3(2.31F, 1.93F, 2.71F));
}

}  // namespace

void CameraNoise::Shake(CameraShot& shot, float seconds) {
    if (amplitudeGain == 0 || !IsEnabled()) return;
    phase += seconds * frequency * frequencyGain;
    shot.position += shot.rotation * (Wobble(phase) * positionAmplitude * amplitudeGain);
    shot.rotation *= Euler(Wobble(phase * 0.77F) * rotationAmplitude * amplitudeGain);
}

}  // namespace engine
