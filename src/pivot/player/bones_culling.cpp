/*
 * Spares the work of spring bones that are far away or out of sight. One controller checks on a
 * timer and enables or disables them by distance and view frustum, while the other sets their
 * strength to 1 or 0 every frame. Both gather their bones once, so bones added below the object
 * later are not handled.
 */
#include "pivot/player/bones_culling.h"

#include "engine/animation/spring_bones.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/renderer.h"
#include "toolkit/utils/objects_utils.h"

using namespace engine;

namespace Tarvenhold::Pivot {

void BonesStimulatorController::OnCreate() {
    if (!targetCamera) targetCamera = Camera::Main();
    // Squared once, so that `Check` can compare without a square root: 50 becomes 2500. A later
    // change of the distance has no effect.
    squaredMaxDistance = maxActivationDistance * maxActivationDistance;
    Oxa::ObjectsUtils::CollectMultObjects<SpringBones>(GetNode(), stimulators);
}

Routine BonesStimulatorController::Watch() {
    for (;;) {
        co_await Seconds(checkInterval);
        // The camera may have been created after this object.
        if (!targetCamera) targetCamera = Camera::Main();
        if (targetCamera) Check();
    }
}

void BonesStimulatorController::Check() const {
    const Frustum view = targetCamera->ViewFrustum();
    const Vec3 eye = targetCamera->GetNode().Position();
    for (const Handle<SpringBones>& bones : stimulators) {
        const Renderer* renderer = bones ? bones->GetComponent<Renderer>() : nullptr;
        if (!renderer) continue;
        const Bounds bounds = renderer->WorldBounds();
        bones->SetEnabled(SquaredLength(bounds.center - eye) <= squaredMaxDistance && view.Intersects(bounds));
    }
}

void BonesVisibilityController::Start() {
    mainCamera = Camera::Main();
    GetNode().CollectComponentsInChildren<SpringBones>(boneStimulators);
}

void BonesVisibilityController::Update() {
    for (const Handle<SpringBones>& bones : boneStimulators) {
        if (bones) bones->SetStrength(IsInView(*bones) ? 1 : 0);
    }
}

bool BonesVisibilityController::IsInView(const SpringBones& bones) const {
    if (const auto* renderer = bones.GetComponent<Renderer>()) return renderer->IsVisible();
    if (!mainCamera) return false;
    const Vec3 point = mainCamera->WorldToViewportPoint(bones.GetNode().Position());
    // A point behind the camera can also land between 0 and 1 on both axes, so the depth has to be
    // positive too.
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z > 0;
}

}  // namespace Tarvenhold::Pivot
