#pragma once

#include "engine/camera/camera_blend.h"
#include "events/local/les_do_event_selector.h"
#include "events/local/les_listener_base.h"

namespace engine {
class CameraNoise;
class VirtualCamera;
}  // namespace engine

namespace Oxa::inline Events {

struct VirtualCameraEventContainer final : LESContainerBase {
    /// Flags. Content writes one, or a list.
    enum class Actions {
        None = 0,
        SetOff = 1,
        SetOn = 2,
        Priority = 4,
        Blend = 8,
        StopShake = 16,
        PlayShake = 32,
        Callback = 64,
    };
    ENGINE_NESTED_ENUM(Actions, None, SetOff, SetOn, Priority, Blend, StopShake, PlayShake, Callback)

    /// A gain that is steady, or follows a curve from 0 to 1 of the shake.
    struct ShakeParameter {
        float At(float time) const { return useAnimation ? valueCurve.Evaluate(time) : value; }

        bool useAnimation = false;
        float value = 0;
        engine::Curve valueCurve;
        ENGINE_FIELDS(ShakeParameter, useAnimation, value, valueCurve)
    };

    void OnHashEventCode() override { callbackEvent.HashEventCode(); }

    Actions actions = Actions::None;
    int priority = 10;
    engine::BlendStyle blendStyle = engine::BlendStyle::EaseInOut;
    float blendTime = 2;
    float shakeTime = 1;
    ShakeParameter shakeAmplitudeGain;
    ShakeParameter shakeFrequencyGain;
    LESDoDelayedEventSelector callbackEvent;
    ENGINE_FIELDS(VirtualCameraEventContainer, actions, priority, blendStyle, blendTime, shakeTime, shakeAmplitudeGain,
                  shakeFrequencyGain, callbackEvent)
};

/// Whether every flag of `a2` is set in `a1`.
bool Has(VirtualCameraEventContainer::Actions a1, VirtualCameraEventContainer::Actions a2);
void ReadValue(VirtualCameraEventContainer::Actions& actions, const engine::Data& data, engine::Reader& reader);

/// Switches, ranks, blends and shakes a virtual camera on events.
class LES_VirtualCamera final : public LESListenerBase<VirtualCameraEventContainer> {
public:
    /// Needs a noise component.
    void SetShakeParams(float amplitude, float frequency);
    void StopShake();

private:
    void OnInitialize() override;
    void OnLocalEventRecieved(VirtualCameraEventContainer& container) override;
    void FixedUpdate() override;

    void DriveCamera(const VirtualCameraEventContainer& container);
    void PlayShake(const VirtualCameraEventContainer& container);
    void DoShakeTick();

    /// The running shake keeps copies of its container's settings, so that it does not depend on the container.
    bool isPlaying = false;
    float shakeT = 0;
    float shakeDuration = 0;
    VirtualCameraEventContainer::ShakeParameter amplitudeGain;
    VirtualCameraEventContainer::ShakeParameter frequencyGain;

    /// When the camera is left empty, both are taken from this object.
    engine::Handle<engine::VirtualCamera> defaultVCam;
    engine::Handle<engine::CameraNoise> shakeComponent;
    ENGINE_FIELDS(LES_VirtualCamera, defaultVCam, shakeComponent)
};

}  // namespace Oxa::inline Events
