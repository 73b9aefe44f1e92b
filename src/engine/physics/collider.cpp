/*
 * Works out the world shapes of colliders from their nodes' poses and passes changes on to a
 * `ColliderProxy`. The proxy is made on the first enable and kept through later disables. A change
 * before that is dropped without loss, because enabling has the whole state read anew.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_proxy.h"
#include "engine/physics/rigid_body.h"

namespace engine {

// Defined here, where `ColliderProxy` is complete, as the `unique_ptr` member needs that to delete
// it.
Collider::Collider() = default;
Collider::~Collider() = default;

RigidBody* Collider::AttachedBody() const {
    return GetNode().GetComponentInParent<RigidBody>();
}

void Collider::Changed() {
    if (proxy) proxy->MarkMoved();
}

void Collider::Reattach() {
    if (proxy) proxy->MarkDetached();
}

void Collider::OnEnable() {
    if (!proxy) proxy = std::make_unique<ColliderProxy>(*this);
    WatchPose();
    proxy->Enter();
}

void Collider::OnDisable() {
    proxy->Leave();
}

void SphereCollider::SetRadius(float localRadius) {
    radius = localRadius;
    Changed();
}

ColliderShape SphereCollider::WorldShape() const {
    const Pose& pose = GetNode().WorldPose();
    const Vec3 scale = glm::abs(pose.scale);
    // Radius 0.5 under scale (1, 2, -3) gives 1.5; the sign of a mirrored axis is dropped.
    return {.kind = ColliderShape::Kind::Sphere,
            .center = pose.TransformPoint(Center()),
            .radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::SetRadius(float localRadius) {
    radius = localRadius;
    Changed();
}

ColliderShape CapsuleCollider::WorldShape() const {
    const Pose& pose = GetNode().WorldPose();
    const Vec3 scale = glm::abs(pose.scale);
    const float worldRadius = std::abs(radius) * std::max(scale.x, scale.z);
    // `halfCore` reaches from the centre to the centre of a cap. Height 2 and radius 0.5 at scale
    // 1 give 0.5; at a y scale of 0.4 it would be -0.1, so it becomes 0 and leaves a ball.
    return {.kind = ColliderShape::Kind::Capsule,
            .center = pose.TransformPoint(Center()),
            .rotation = pose.rotation,
            .halfCore = kUp * std::max(0.0F, height * scale.y / 2 - worldRadius),
            .radius = worldRadius};
}

ColliderShape BoxCollider::WorldShape() const {
    const Pose& pose = GetNode().WorldPose();
    // Half the size on each of the box's own axes: size 1 under scale (2, -4, 0) gives (1, 2, 0).
    return {.kind = ColliderShape::Kind::Box,
            .center = pose.TransformPoint(Center()),
            .rotation = pose.rotation,
            .halfCore = glm::abs(size * pose.scale) / 2.0F};
}

}  // namespace engine
