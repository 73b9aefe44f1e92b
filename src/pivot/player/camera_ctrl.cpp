/*
 * Steers one virtual camera for the player, and works out which ground the view covers. Callers
 * set the target, field of view and offsets directly, or hand over a whole `CameraState`, which is
 * applied at once or eased in by the `Transition` routine. Rage mode takes the same path: it
 * records the current view, eases to an adjusted one and later eases back. With manual update on,
 * the camera brain advances in the fixed step while this component is enabled. The setters need
 * `currVCamera` to be set.
 */
#include "pivot/player/camera_ctrl.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "pivot/vossel_updates.h"
#include "toolkit/frame_updates.h"
#include "toolkit/services_storage.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

constexpr float kRageTransitionSeconds = 1;

}  // namespace

void CameraCtrl::OnCreate() {
    Oxa::ServicesStorage::Register<CameraCtrl>(this);
    if (doManualUpdate && !cameraBrain) {
        Log::Error("The camera controller {} has no camera brain to update, so its view stands still",
                   GetNode().Name());
    }
}

void CameraCtrl::OnEnable() {
    Oxa::FrameUpdates::Subscribe(Oxa::UpdateType::FixedUpdate, VosselUpdates::CameraMove,
                                 {this, &CameraCtrl::OnFixedUpdate});
}

void CameraCtrl::OnDisable() {
    Oxa::FrameUpdates::Unsubscribe({this, &CameraCtrl::OnFixedUpdate});
}

void CameraCtrl::OnFixedUpdate() {
    if (doManualUpdate && cameraBrain) cameraBrain->ManualUpdate();
}

void CameraCtrl::SetupTargeting(Node* target, bool useLookAt) {
    // Setting the same target again would drop the camera's lag, which shows as a jump.
    if (currVCamera->Follow() != target) currVCamera->SetFollow(target);
    currVCamera->SetLookAt(useLookAt ? target : nullptr);
}

void CameraCtrl::SetFOV(float fov) {
    currVCamera->SetFieldOfView(fov);
}

void CameraCtrl::SetFollowOffset(Vec3 offset) {
    currVCamera->SetFollowOffset(offset);
}

void CameraCtrl::SetLookAtOffset(Vec3 offset) {
    currVCamera->SetLookAtOffset(offset);
}

void CameraCtrl::SetSettings(const CameraState& cameraState, bool smoothTrasition) {
    // Passing the present target back changes the look-at alone. That switches at once, even when
    // the rest is eased.
    SetupTargeting(currVCamera->Follow(), cameraState.useLookAtTarget);
    if (smoothTrasition) {
        // Two transitions at once would both write the view on every step, so the earlier one ends
        // first.
        StopAllRoutines();
        StartRoutine(Transition(cameraState));
        return;
    }
    SetFOV(cameraState.FOV);
    SetFollowOffset(cameraState.followOffset);
    SetLookAtOffset(cameraState.lookAtOffset);
}

Routine CameraCtrl::Transition(CameraState end) {
    const float startFOV = currVCamera->FieldOfView();
    const Vec3 startFollowOffset = currVCamera->FollowOffset();
    const Vec3 startLookAtOffset = currVCamera->LookAtOffset();
    // The time advances before the curve is read, so the first step already moves the view, and
    // the last one reads the curve just past its duration. A duration of 0 still makes one step.
    for (float t = 0; t <= end.transitionCurveDuration;) {
        t += Time::kFixedDelta;
        const float progress = end.transitionCurve.Evaluate(t);
        SetFOV(Lerp(startFOV, end.FOV, progress));
        SetFollowOffset(Lerp(startFollowOffset, end.followOffset, progress));
        if (end.useLookAtTarget) SetLookAtOffset(Lerp(startLookAtOffset, end.lookAtOffset, progress));
        co_await NextFixedStep();
    }
}

void CameraCtrl::ApplyRageModeCameraAdjustments(float fovAdjustment, Vec3 offsetAdjustment) {
    // To be called once per rage, as a second call would record the adjusted view as the original.
    // A field of view of 60 with an adjustment of 10 eases to 70, and the removal eases back to
    // 60.
    originalCameraState = {.FOV = currVCamera->FieldOfView(),
                           .followOffset = currVCamera->FollowOffset(),
                           .useLookAtTarget = currVCamera->LookAt() != nullptr,
                           .lookAtOffset = currVCamera->LookAtOffset(),
                           .transitionCurve = Curve::EaseInOut(0, 0, kRageTransitionSeconds, 1),
                           .transitionCurveDuration = kRageTransitionSeconds};
    CameraState raging = originalCameraState;
    raging.FOV += fovAdjustment;
    raging.followOffset += offsetAdjustment;
    SetSettings(raging, true);
}

void CameraCtrl::GlideAfterJump() {
    currVCamera->Glide(jumpGlideSeconds);
}

QuadShapeBounds CameraCtrl::GetViewBounds(float groundY) const {
    const Camera* found = cameraBrain ? cameraBrain->GetComponent<Camera>() : nullptr;
    if (!found) {
        // An empty quad holds nothing, so every spawn counts as out of view.
        Log::Error("The camera controller {} has no camera brain with a camera, so it sees no ground",
                   GetNode().Name());
        return {};
    }
    const Camera& camera = *found;
    const Vec3 eye = camera.GetNode().Position();
    const auto groundAt = [&](float x, float y) {
        // The depth is the camera's height over the ground: an eye at 12 over ground at 2 gives
        // 10. The point gives the ray its direction, and is itself the answer when the ray hits
        // nothing.
        const Vec3 corner = camera.ViewportToWorldPoint({x, y, eye.y - groundY});
        const auto hit = Physics::Raycast(eye, Normalized(corner - eye), Physics::kLongestRay, groundLayer);
        return hit ? hit->point : corner;
    };
    return {groundAt(0, 1), groundAt(1, 1), groundAt(0, 0), groundAt(1, 0)};
}

}  // namespace Tarvenhold::Pivot
