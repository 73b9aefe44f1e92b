/*
 * Takes six inward-facing planes from a clip matrix and tests boxes against them.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(const Mat4& toClipSpace) {
    const Mat4 rows = glm::transpose(toClipSpace);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // Measures the corner furthest along the plane's normal; all-zero default planes give 0
        // and so pass.
        return glm::dot(plane, Vec4(box.center, 1)) + glm::dot(glm::abs(Vec3(plane)), box.extents) >= 0;
    });
}

}  // namespace engine
