/*
 * Pushes a body's feet sideways out of an upright box or round column. While enabled, the obstacle
 * is listed in the navigation world, where agents go through the list as they move.
 */
#include "engine/navigation/navigation_obstacle.h"

#include "engine/core/statics.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/shape.h"

namespace engine {

Vec3 NavigationObstacle::PushOut(Vec3 feet, float radius, float height) const {
    constexpr float kAnkleHeight = 0.1F;
    const Pose& pose = GetNode().WorldPose();
    const Vec3 middle = pose.TransformPoint(center);
    const Vec3 half = glm::abs(size * pose.scale) / 2.0F;
    // For feet at height 0 and a body 2 tall, an obstacle whose top is at 0.1 or lower is stepped
    // over, and one that starts at 2 or higher is passed beneath.
    if (middle.y + half.y <= feet.y + kAnkleHeight || middle.y - half.y >= feet.y + height) return feet;

    // So tall that the nearest way out is never upwards.
    const float tall = half.x + half.z + 1;
    // Centred on the feet's height, with only the node's heading kept, so a tilted obstacle still
    // stands upright. A round one takes its radius from x alone.
    const ColliderShape column = round ? ColliderShape{.kind = ColliderShape::Kind::Capsule,
                                                       .center = {middle.x, feet.y, middle.z},
                                                       .halfCore = {0, tall, 0},
                                                       .radius = half.x}
                                       : ColliderShape{.kind = ColliderShape::Kind::Box,
                                                       .center = {middle.x, feet.y, middle.z},
                                                       .rotation = LookRotation(Flat(GetNode().Forward())),
                                                       .halfCore = {half.x, tall, half.z}};
    return column.PushOut(feet, radius);
}

void NavigationObstacle::OnEnable() {
    Static<NavigationWorld>().obstacles.push_back(this);
}

void NavigationObstacle::OnDisable() {
    // The list holds bare pointers, so an entry must not outlast its obstacle.
    std::erase(Static<NavigationWorld>().obstacles, this);
}

}  // namespace engine
