#pragma once

#include "engine/scene/component.h"

namespace engine {

/// An upright box that agents cannot enter while it is enabled, such as a gate, or with `round` an upright post
/// that they walk round. It follows its node, so it also lets them pass once it has sunk below their feet or risen
/// over their heads.
class NavigationObstacle final : public Component {
public:
    /// The nearest place on the same level where an agent that stands at `feet` is clear of the box.
    Vec3 PushOut(Vec3 feet, float radius, float height) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 center;
    Vec3 size{1};
    /// A post of diameter `size.x`. The mesh is baked without it, so that nothing flattens its sides: an agent that
    /// meets it off centre slides round it.
    bool round = false;
    ENGINE_FIELDS(NavigationObstacle, center, size, round)
};

}  // namespace engine
