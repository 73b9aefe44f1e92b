#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {
class SphereCollider;
}

namespace Tarvenhold::Pivot {

/// Finds the ground under its object, and puts the object on it.
class AlignToGroundOnAwake final : public engine::Component {
public:
    /// `hitPoint` is where the object has to be for its sphere to rest on the ground.
    bool HasGround(engine::Vec3& hitPoint) const;
    void AlighToGround();

private:
    engine::LayerMask spawnObstaclesLayerMask;
    engine::Handle<engine::SphereCollider> bodyCollider;
    ENGINE_FIELDS(AlignToGroundOnAwake, spawnObstaclesLayerMask, bodyCollider)
};

}  // namespace Tarvenhold::Pivot
