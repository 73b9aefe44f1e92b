/*
 * Maps between the world, the viewport and clip space. `HalfViewAt` decides how much is seen at a
 * depth, and the point conversions and the projection all build on it, so that they agree. Enabled
 * cameras stand in a shared list whose last entry takes the picture; when that one is disabled,
 * the one before it takes over.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/statics.h"
#include "engine/input/screen.h"
#include "engine/render/render_world.h"

namespace engine {

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Static<RenderWorld>().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() {
    Static<RenderWorld>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Static<RenderWorld>().cameras, this);
}

Vec2 Camera::HalfViewAt(float depth) const {
    if (orthographic) return Screen::Size() * (std::max(orthographicSize, 0.001f) / Screen::Size().y);
    // A phone taller than 9:16 sees as far to either side as a 9:16 one, and further up and down, so that what
    // stands beside the creature stays in view.
    constexpr float kNarrowest = 9.0f / 16;
    const Vec2 size = Screen::Size();
    // With 60 degrees, a depth of 10 and a screen of 1080 by 2400 this is 5.77. The factor of 1.25
    // below raises it to 7.22, and the half width becomes 3.25, as at 9:16.
    const float halfHeight = depth * std::tan(Clamp(fieldOfView, 1, 179) * kDegreesToRadians / 2);
    return size * (halfHeight * std::max(1.0f, kNarrowest * size.y / size.x) / size.y);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = Inverse(GetNode().Rotation()) * (point - GetNode().Position());
    // At depth 0 a perspective view has no width, hence the guarded division. Dividing z by 1
    // keeps it as the depth.
    return SafeDivide(local, Vec3(2.0f * HalfViewAt(local.z), 1)) + Vec3(0.5f, 0.5f, 0);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec2 offset = (Vec2(point) * 2.0f - 1.0f) * HalfViewAt(point.z);
    return GetNode().Position() + GetNode().Rotation() * Vec3(offset, point.z);
}

Frustum Camera::ViewFrustum() const {
    return Frustum(WorldToClip(GetNode().WorldPose()));
}

Mat4 Camera::DrawnWorldToClip() const {
    return WorldToClip(GetNode().DrawnPose());
}

Mat4 Camera::WorldToClip(const Pose& pose) const {
    const Vec2 half = HalfViewAt(nearClip);
    // The projection expects its sides as they are at the near plane.
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return projection * glm::translate(glm::mat4_cast(Inverse(pose.rotation)), -pose.position);
}

}  // namespace engine
