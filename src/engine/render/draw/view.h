#pragma once

#include "engine/math/math.h"
#include "engine/render/frustum.h"

namespace engine {

/// Where one picture is taken from, and how it is lit.
struct View {
    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }

    Mat4 worldToClip{1};
    Frustum frustum;
    Vec3 position, right, up, forward;

    Vec3 toSun;
    Vec3 sun, sky, bounce, rim;
    Vec4 shadow;
    Vec3 background;
    /// The fog at depth d is d * x + y, held between 0 and 1.
    Vec2 fog;
};

}  // namespace engine
