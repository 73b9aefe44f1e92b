#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "pivot/level/quad_shape_bounds.h"
#include "pivot/level/stage.h"

namespace engine {
class CameraBrain;
class VirtualCamera;
}  // namespace engine

namespace Tarvenhold::Pivot {

/// Drives the camera that follows the player. A service.
class CameraCtrl final : public engine::Component {
public:
    void SetupTargeting(engine::Node* target, bool useLookAt);
    void SetTarget(engine::Node* target) { SetupTargeting(target, false); }
    void SetFOV(float fov);
    void SetFollowOffset(engine::Vec3 offset);
    void SetLookAtOffset(engine::Vec3 offset);

    /// Only a smooth setting stops the transition before it.
    void SetSettings(const CameraState& cameraState, bool smoothTrasition);

    void ApplyRageModeCameraAdjustments(float fovAdjustment, engine::Vec3 offsetAdjustment);
    /// Goes back to what the adjustments found, even when the stage has changed since.
    void RemoveRageModeCameraAdjustments() { SetSettings(originalCameraState, true); }

    /// Eases the camera over `jumpGlideSeconds` to a target that is about to be put somewhere else at once, so that
    /// the view travels there instead of cutting.
    void GlideAfterJump();

    /// The ground that the camera sees. A corner that finds none lies as deep in the view as the camera is high.
    QuadShapeBounds GetViewBounds(float groundY) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate();
    engine::Routine Transition(CameraState end);

    CameraState originalCameraState;

    engine::Handle<engine::CameraBrain> cameraBrain;
    engine::Handle<engine::VirtualCamera> currVCamera;
    /// Goes with the brain's `manualUpdate`.
    bool doManualUpdate = false;
    engine::LayerMask groundLayer;
    float jumpGlideSeconds = 0;
    ENGINE_FIELDS(CameraCtrl, cameraBrain, currVCamera, doManualUpdate, groundLayer, jumpGlideSeconds)
};

}  // namespace Tarvenhold::Pivot
