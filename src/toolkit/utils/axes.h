#pragma once

#include <array>

#include "engine/content/fields.h"

namespace engine {
class Node;
}

namespace Oxa::inline TransformControlComponent {

enum class SpaceType { Local, World };
ENGINE_ENUM(SpaceType, Local, World)

/// Which axes of a position, a rotation or a scale are locked, in which space, and at what value.
class Axes {
public:
    void ControlPosition(engine::Node& transform, const engine::Node* parentTransform) const;
    void ControlRotation(engine::Node& transform, const engine::Node* parentTransform) const;
    /// An axis whose world scale is zero cannot be brought to a value, and is left alone.
    void ControlScale(engine::Node& transform) const;

    bool useX = false;
    SpaceType xSpace = SpaceType::Local;
    float x = 0;
    bool useY = false;
    SpaceType ySpace = SpaceType::Local;
    float y = 0;
    bool useZ = false;
    SpaceType zSpace = SpaceType::Local;
    float z = 0;

private:
    struct Lock {
        int axis;
        bool use;
        SpaceType space;
        float value;
    };

    std::array<Lock, 3> Locks() const { return {{{0, useX, xSpace, x}, {1, useY, ySpace, y}, {2, useZ, zSpace, z}}}; }
    /// The vector with the axes that are locked in this space replaced.
    engine::Vec3 Locked(engine::Vec3 vector, SpaceType space) const;

    ENGINE_FIELDS(Axes, useX, xSpace, x, useY, ySpace, y, useZ, zSpace, z)
};

}  // namespace Oxa::inline TransformControlComponent
