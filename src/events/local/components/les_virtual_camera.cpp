/*
 * Applies the flagged actions of an event's container to a virtual camera and runs its shake. An
 * event sets the brain's blend first, then drives the camera, and raises its follow-up event last.
 * A shake outlives the event that starts it: `FixedUpdate` advances it until `shakeT` reaches 1 or
 * `StopShake` ends it.
 */
#include "events/local/components/les_virtual_camera.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/content/flags.h"
#include "engine/scene/time.h"

using namespace engine;

namespace Oxa::inline Events {

namespace {

using Actions = VirtualCameraEventContainer::Actions;

}  // namespace

bool Has(Actions a1, Actions a2) {
    return HasFlags(a1, a2);
}

void ReadValue(Actions& actions, const Data& data, Reader& reader) {
    ReadFlags(actions, data, reader);
}

void LES_VirtualCamera::OnInitialize() {
    // A camera set in content keeps the noise component set with it; none is looked up.
    if (defaultVCam) return;
    defaultVCam = GetComponent<VirtualCamera>();
    if (defaultVCam) shakeComponent = GetComponent<CameraNoise>();
}

void LES_VirtualCamera::OnLocalEventRecieved(VirtualCameraEventContainer& container) {
    if (Has(container.actions, Actions::Blend)) {
        CameraBrain* brain = CameraBrain::Active();
        // Without an active brain the event ends here, before the camera actions and the callback.
        if (!brain) return;
        brain->SetDefaultBlend({container.blendStyle, container.blendTime});
    }
    if (defaultVCam) DriveCamera(container);
    if (Has(container.actions, Actions::Callback)) container.callbackEvent.DoEvent(CurrEventService());
}

void LES_VirtualCamera::DriveCamera(const VirtualCameraEventContainer& container) {
    if (Has(container.actions, Actions::Priority)) defaultVCam->SetPriority(container.priority);
    // Off comes before on, and stop before play: a container with both flags leaves the camera on,
    // or restarts the shake.
    if (Has(container.actions, Actions::SetOff)) defaultVCam->SetEnabled(false);
    if (Has(container.actions, Actions::SetOn)) defaultVCam->SetEnabled(true);
    if (Has(container.actions, Actions::StopShake)) StopShake();
    if (Has(container.actions, Actions::PlayShake)) PlayShake(container);
}

void LES_VirtualCamera::PlayShake(const VirtualCameraEventContainer& container) {
    if (!shakeComponent) return;
    isPlaying = true;
    shakeT = 0;
    shakeDuration = container.shakeTime;
    amplitudeGain = container.shakeAmplitudeGain;
    frequencyGain = container.shakeFrequencyGain;
    // A steady gain gets its value here, as the ticks write only animated ones.
    SetShakeParams(amplitudeGain.At(0), frequencyGain.At(0));
}

void LES_VirtualCamera::StopShake() {
    isPlaying = false;
    if (shakeComponent) SetShakeParams(0, 0);
}

void LES_VirtualCamera::SetShakeParams(float amplitude, float frequency) {
    shakeComponent->SetAmplitudeGain(amplitude);
    shakeComponent->SetFrequencyGain(frequency);
}

void LES_VirtualCamera::FixedUpdate() {
    if (!isPlaying || !shakeComponent) return;
    DoShakeTick();
    if (shakeT >= 1) StopShake();
}

void LES_VirtualCamera::DoShakeTick() {
    // With a `shakeDuration` of 0.5 and a step of 0.02, each tick adds 0.04, so the shake takes
    // about 25 ticks.
    shakeT += Time::Delta() / shakeDuration;
    if (amplitudeGain.useAnimation) shakeComponent->SetAmplitudeGain(amplitudeGain.At(shakeT));
    if (frequencyGain.useAnimation) shakeComponent->SetFrequencyGain(frequencyGain.At(shakeT));
}

}  // namespace Oxa::inline Events
