#pragma once

#include "engine/math/math.h"

namespace Tarvenhold::Pivot {

/// A quad on the ground plane, such as the one that the camera sees. A new one has no size and contains nothing.
class QuadShapeBounds {
public:
    QuadShapeBounds() = default;
    QuadShapeBounds(engine::Vec3 leftUp, engine::Vec3 rightUp, engine::Vec3 leftDown, engine::Vec3 rightDown);

    bool IsInsideShape(engine::Vec2 point) const;
    bool IsInsideShape(engine::Vec3 point) const { return IsInsideShape(engine::Vec2(point.x, point.z)); }

    engine::Vec2 lUp;
    engine::Vec2 rUp;
    engine::Vec2 lDown;
    engine::Vec2 rDown;

private:
    engine::Vec2 lUpToCenterDir;
    engine::Vec2 rDownToCenterDir;
    /// The cosines of half of each corner's angle.
    float lUpAngle = 0;
    float rDownAngle = 0;
};

}  // namespace Tarvenhold::Pivot
