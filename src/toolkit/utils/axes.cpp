/*
 * Forces chosen axes of a node's position, rotation or scale to fixed values, each lock counting
 * in local or world space. Each method reads the node's current transform, replaces the locked
 * axes and writes the local result back.
 */
#include "toolkit/utils/axes.h"

#include <cmath>

#include "engine/scene/node.h"

namespace Oxa::inline TransformControlComponent {

using namespace engine;

Vec3 Axes::Locked(Vec3 vector, SpaceType space) const {
    for (const Lock& lock : Locks()) {
        if (lock.use && lock.space == space) vector[lock.axis] = lock.value;
    }
    return vector;
}

void Axes::ControlPosition(Node& transform, const Node* parentTransform) const {
    Vec3 local = transform.LocalPosition();
    Vec3 world = transform.Position();
    for (const auto [axis, use, space, value] : Locks()) {
        if (!use) continue;
        local[axis] = value;
        if (parentTransform && space == SpaceType::World) {
            world[axis] = value;
            // Only this axis is taken from the converted point, while `world` carries the world
            // locks of earlier axes into the conversion.
            local[axis] = parentTransform->InverseTransformPoint(world)[axis];
        }
    }
    transform.SetLocalPosition(local);
}

void Axes::ControlRotation(Node& transform, const Node* parentTransform) const {
    const Vec3 local = Locked(EulerAngles(transform.LocalRotation()), SpaceType::Local);
    if (!parentTransform) return transform.SetLocalRotation(Euler(Locked(local, SpaceType::World)));
    transform.SetLocalRotation(Euler(local));
    // Reads the rotation after the local locks are set, so world locks have the last word.
    transform.SetRotation(Euler(Locked(EulerAngles(transform.Rotation()), SpaceType::World)));
}

void Axes::ControlScale(Node& transform) const {
    Vec3 local = transform.LocalScale();
    const Vec3 world = transform.WorldScale();
    for (const auto [axis, use, space, value] : Locks()) {
        if (!use) continue;
        // With local scale 2, world scale 6 and a wanted 3, the local scale becomes 1.
        const float scale = space == SpaceType::World ? local[axis] / world[axis] * value : value;
        if (std::isfinite(scale)) local[axis] = scale;
    }
    transform.SetLocalScale(local);
}

}  // namespace Oxa::inline TransformControlComponent
