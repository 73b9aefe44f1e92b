#pragma once

#include "engine/camera/camera_blend.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/event.h"

namespace engine {

class Gui;

/// Makes the `Camera` of its node show the live virtual camera, and blends when another one takes over.
/// It runs after the late updates of every frame, unless `manualUpdate` is set.
class CameraBrain final : public Component {
public:
    /// The first enabled brain, or null.
    static CameraBrain* Active();

    /// Advances the rig by the current frame or fixed step.
    void ManualUpdate();

    CameraBlend DefaultBlend() const { return defaultBlend; }
    void SetDefaultBlend(CameraBlend value) { defaultBlend = value; }
    bool IsBlending() const { return blend.has_value(); }

    /// Whether the brain has a turn in the immediate-mode GUI, where it names the live camera.
    void SetUseGuiLayout(bool on) { useGuiLayout = on; }

    /// The camera that has become live, and the one before it or null.
    Event<VirtualCamera*, VirtualCamera*> CameraActivated;

private:
    struct RunningBlend {
        CameraBlend curve;
        /// Gone, or never set, when the blend starts from a still shot.
        Handle<VirtualCamera> fromCamera;
        CameraShot from;
        float elapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnCameraStage();
    void OnGui(Gui& gui);
    void SwitchTo(VirtualCamera& next);
    CameraShot Blended(const CameraShot& to, float seconds);
    void Show(const CameraShot& shot);

    Handle<VirtualCamera> live;
    std::optional<RunningBlend> blend;
    std::optional<CameraShot> shown;
    bool useGuiLayout = true;

    bool manualUpdate = false;
    CameraBlend defaultBlend;
    ENGINE_FIELDS(CameraBrain, manualUpdate, defaultBlend)
};

}  // namespace engine
