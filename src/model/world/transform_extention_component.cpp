/*
 * Places its object at the target's position plus a stored offset, on each call from the frame
 * updates it subscribes to while enabled; the offset is in world axes and does not turn with the
 * target.
 */
#include "model/world/transform_extention_component.h"

#include "toolkit/frame_updates.h"

namespace Tarvenhold {
namespace {

/// After the characters have moved, and before the camera.
constexpr std::uint8_t kFollowOrder = 100;

}  // namespace

void TransformExtentionComponent::AutoCalcOffset() {
    // Follow adds this back: an object at (0, 5, -3) and a target at (0, 1, 0) give (0, 4, -3).
    targetOffset = GetNode().Position() - targetTransform->Position();
}

void TransformExtentionComponent::AutoCalcRotate() {
    worldRotate = engine::EulerAngles(GetNode().Rotation());
}

void TransformExtentionComponent::OnEnable() {
    Oxa::FrameUpdates::Subscribe(updateType, kFollowOrder, {this, &TransformExtentionComponent::Follow});
}

void TransformExtentionComponent::OnDisable() {
    Oxa::FrameUpdates::Unsubscribe({this, &TransformExtentionComponent::Follow});
}

void TransformExtentionComponent::Follow() {
    GetNode().SetPositionAndRotation(targetTransform->Position() + targetOffset, engine::Euler(worldRotate));
}

}  // namespace Tarvenhold
