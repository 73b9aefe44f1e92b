#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "toolkit/update_type.h"
#include "toolkit/utils/axes.h"

namespace Oxa::inline TransformControlComponent {

/// Base of the components that hold axes of their object's pose at fixed values, whatever its parents do.
class TransformControlBase : public engine::Component {
protected:
    void ManualUpdate();

    UpdateType updateMethod = UpdateType::Update;
    bool controlPosition = false;
    Axes positionAxes;
    bool controlRotation = false;
    Axes rotationAxes;
    bool controlScale = false;
    Axes scaleAxes;
    ENGINE_FIELDS(TransformControlBase, updateMethod, controlPosition, positionAxes, controlRotation, rotationAxes,
                  controlScale, scaleAxes)
};

/// Applies the locks from the engine's own callbacks.
class TransformControlUniversal final : public TransformControlBase {
private:
    void Update() override { Step(UpdateType::Update); }
    void LateUpdate() override { Step(UpdateType::LateUpdate); }
    void FixedUpdate() override { Step(UpdateType::FixedUpdate); }
    void Step(UpdateType step);
};

/// Applies the locks through the dispatcher, and can keep the locked height on the ground.
class TransformControlOptimized final : public TransformControlBase {
public:
    void SetYPos(float y) { positionAxes.y = y; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Tick();
    void AlignToGround();

    std::uint8_t updateOrder = 127;
    bool useAutoAlignToGround = false;
    /// Where the ray starts; this object when not set.
    engine::Handle<engine::Node> targetPosition;
    /// Its height scale multiplies the two lengths below.
    engine::Handle<engine::Node> scaleTransform;
    engine::LayerMask groundLayer;
    float rayDistance = 0;
    /// How far the locked height may be from the ray's start before a new ray is cast.
    float threshold = 0;
    ENGINE_FIELDS(TransformControlOptimized, updateOrder, useAutoAlignToGround, targetPosition, scaleTransform,
                  groundLayer, rayDistance, threshold)
};

}  // namespace Oxa::inline TransformControlComponent
