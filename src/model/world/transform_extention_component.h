#pragma once

#include "engine/scene/component.h"
#include "toolkit/update_type.h"

namespace Tarvenhold {

/// Keeps its object at a fixed offset from a target, with a fixed world rotation.
class TransformExtentionComponent final : public engine::Component {
public:
    /// These two take the offset and the rotation from how things stand now.
    void AutoCalcOffset();
    void AutoCalcRotate();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow();

    Oxa::UpdateType updateType = Oxa::UpdateType::FixedUpdate;
    engine::Handle<engine::Node> targetTransform;
    engine::Vec3 targetOffset;
    engine::Vec3 worldRotate;
    ENGINE_FIELDS(TransformExtentionComponent, updateType, targetTransform, targetOffset, worldRotate)
};

}  // namespace Tarvenhold
