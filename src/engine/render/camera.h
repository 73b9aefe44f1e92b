#pragma once

#include "engine/render/frustum.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its node's forward axis, and fills the screen.
/// Viewport points run from (0, 0) at the bottom left to (1, 1); their z is the depth in front of the camera, in
/// world units.
class Camera final : public Component {
public:
    /// The camera that the picture is taken with: the one enabled last. Null when there is none.
    static Camera* Main();

    /// Vertical, in degrees, on a screen of 9:16 or wider; a narrower one keeps the width that 9:16 would see.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    /// Half the height of the view, for a camera that is `orthographic`.
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    Color Background() const { return background; }

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Frustum ViewFrustum() const;

    /// From the pose that is smoothed between fixed steps. For drawing only.
    Mat4 DrawnWorldToClip() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 HalfViewAt(float depth) const;
    Mat4 WorldToClip(const Pose& pose) const;

    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;
    float nearClip = 0.5f;
    float farClip = 600;
    Color background{0.56f, 0.82f, 0.96f};
    ENGINE_FIELDS(Camera, fieldOfView, orthographic, orthographicSize, nearClip, farClip, background)
};

}  // namespace engine
