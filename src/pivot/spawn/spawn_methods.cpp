/*
 * Draws random points on the ground plane around a centre, from a box or a circle.
 */
#include "pivot/spawn/spawn_methods.h"

#include "engine/math/random.h"

namespace Tarvenhold::Pivot {

using namespace engine;

Vec3 SpawnInBox::GetPoint(Vec3 center) const {
    // A size of 4 by 2 gives x offsets within 2 and z offsets within 1 of the centre.
    const Vec2 half = sizeXZ / 2.0F;
    return center + Vec3{Random().Range(-half.x, half.x), 0, Random().Range(-half.y, half.y)};
}

Vec3 SpawnInCircle::GetPoint(Vec3 center) const {
    const Vec2 offset = Random().InsideUnitCircle() * radius;
    return center + Vec3(offset.x, 0, offset.y);
}

Vec3 SpawnMethodCtrl::GetPoint(Vec3 center) const {
    if (!hashedSpawnMethod) return {};
    return hashedSpawnMethod == SpawnMethods::Box ? boxSpawn.GetPoint(center) : circleSpawn.GetPoint(center);
}

}  // namespace Tarvenhold::Pivot
