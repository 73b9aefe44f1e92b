/*
 * Writes the axes chosen in the base's fields onto the component's node. One variant gets its
 * steps from the engine's callbacks and acts on the one that matches updateMethod. The other is
 * subscribed to FrameUpdates from enable to disable, and may first move the locked height to the
 * ground.
 */
#include "toolkit/utils/transform_control.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "toolkit/frame_updates.h"

namespace Oxa::inline TransformControlComponent {

using namespace engine;

void TransformControlBase::ManualUpdate() {
    Node& transform = GetNode();
    if (controlPosition) positionAxes.ControlPosition(transform, transform.Parent());
    if (controlRotation) rotationAxes.ControlRotation(transform, transform.Parent());
    if (controlScale) scaleAxes.ControlScale(transform);
}

void TransformControlUniversal::Step(UpdateType step) {
    if (step == updateMethod) ManualUpdate();
}

void TransformControlOptimized::OnEnable() {
    Tick();
    FrameUpdates::Subscribe(updateMethod, updateOrder, {this, &TransformControlOptimized::Tick});
}

void TransformControlOptimized::OnDisable() {
    FrameUpdates::Unsubscribe({this, &TransformControlOptimized::Tick});
}

void TransformControlOptimized::Tick() {
    // This goes first, so that a new height is applied in the same tick.
    if (useAutoAlignToGround) AlignToGround();
    ManualUpdate();
}

void TransformControlOptimized::AlignToGround() {
    const float scale = scaleTransform ? scaleTransform->WorldScale().y : 1;
    const Vec3 start = (targetPosition ? *targetPosition : GetNode()).Position();
    // With a scale of 2 and a threshold of 0.1, no ray is cast while the start is within 0.2 of
    // the locked height.
    if (std::abs(positionAxes.y - start.y) <= scale * threshold) return;
    if (const auto hit = Physics::Raycast(start, kDown, scale * rayDistance, groundLayer)) SetYPos(hit->point.y);
}

}  // namespace Oxa::inline TransformControlComponent
