#pragma once

#include "engine/render/camera.h"
#include "toolkit/pool/poolable_component.h"
#include "toolkit/singleton/singleton_component.h"

namespace Tarvenhold::Pivot {

/// The one canvas of everything that follows objects in the world. It goes with its scene.
class WorldCanvas final : public Oxa::SingletonComponent<WorldCanvas> {
private:
    bool UseDontDestroyOnLoad() const override { return false; }
    void OnCreate() override;
};

/// The half of `UIWorldObjFollow` that is the same for every class.
class WorldFollower : public Oxa::PoolableBase {
public:
    enum class RotateMode { ToCamera, ToCameraXZ, AsCameraRotate, None = 1000 };
    ENGINE_NESTED_ENUM(RotateMode, ToCamera, ToCameraXZ, AsCameraRotate, None)

    virtual void Init(engine::Handle<engine::Node> followed);
    engine::Handle<engine::Node> Target() const { return target; }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    virtual void UpdatePos();
    virtual void UpdateRot();
    /// While it shows nothing it stays where it is, and it catches up as soon as it shows something again.
    void SetShowing(bool now);

private:
    void Tick();
    void UpdateScale();

    engine::Handle<engine::Node> target;
    engine::Handle<engine::Camera> mainCam;
    engine::Vec3 referenceScale{1};
    float actualOffsetDist = 0;
    bool showing = true;

    engine::Vec3 offsetDirection;
    float offsetDistPerMeter = 0;
    RotateMode rotateMode = RotateMode::ToCamera;
    /// Grows with the target, by the two curves over the target's world scale.
    bool enableAutoScale = false;
    engine::Curve scaleOverTargetScale;
    engine::Curve distOffsetOverTargetScale;
    /// Keeps its size on the screen instead.
    bool enableScreenSpaceScale = false;
    float scaleFactor = 1;
    bool recalculateScaleEachFrame = false;
    ENGINE_FIELDS(WorldFollower, offsetDirection, offsetDistPerMeter, rotateMode, enableAutoScale, scaleOverTargetScale,
                  distOffsetOverTargetScale, enableScreenSpaceScale, scaleFactor, recalculateScaleEachFrame)
};

/// Base of pooled pieces of interface that stay with an object and turn to the camera.
template <class TItem>
using UIWorldObjFollow = Oxa::PoolableComponent<TItem, WorldFollower>;

class UIFollowObject final : public UIWorldObjFollow<UIFollowObject> {};

}  // namespace Tarvenhold::Pivot
