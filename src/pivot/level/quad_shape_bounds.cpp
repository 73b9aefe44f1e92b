/*
 * Tests a ground point against two opposite corners of a quad, using directions and limits that
 * the constructor works out once.
 */
#include "pivot/level/quad_shape_bounds.h"

namespace Tarvenhold::Pivot {

using namespace engine;

QuadShapeBounds::QuadShapeBounds(Vec3 leftUp, Vec3 rightUp, Vec3 leftDown, Vec3 rightDown)
    : lUp(leftUp.x, leftUp.z),
      rUp(rightUp.x, rightUp.z),
      lDown(leftDown.x, leftDown.z),
      rDown(rightDown.x, rightDown.z) {
    const Vec2 leftEdge = Normalized(lDown - lUp);
    lUpToCenterDir = Normalized(leftEdge + Normalized(rUp - lUp));
    lUpAngle = glm::dot(leftEdge, lUpToCenterDir);

    const Vec2 lowerEdge = Normalized(lDown - rDown);
    rDownToCenterDir = Normalized(lowerEdge + Normalized(rUp - rDown));
    rDownAngle = glm::dot(lowerEdge, rDownToCenterDir);
}

bool QuadShapeBounds::IsInsideShape(Vec2 point) const {
    if (SquaredLength(lUp - rDown) < 1e-10F) return false;
    // A larger cosine means a smaller angle, so the point must lie within half the corner's angle
    // of its bisector. For a right angle the limit is about 0.707.
    return lUpAngle <= glm::dot(Normalized(point - lUp), lUpToCenterDir) &&
           rDownAngle <= glm::dot(Normalized(point - rDown), rDownToCenterDir);
}

}  // namespace Tarvenhold::Pivot
