/*
 * Turns a node's pose and a size into a flat blob for the draw queue.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/draw/draw_queue.h"

namespace engine {

Bounds BlobShadow::WorldBounds() const {
    return Bounds{Vec3(0), Vec3(size.x, 0, size.y) / 2.0f}.Transformed(GetNode().WorldPose().Matrix());
}

void BlobShadow::Draw(DrawQueue& queue) const {
    // Half sides: a width of 2 reaches 1 to either side.
    const Blob blob{shape, Vec3(0), kRight * (size.x / 2), kForward * (size.y / 2), height};
    queue.AddShadow(blob, GetNode().DrawnMatrix(), strength * DrawnMaterial().Look().alpha);
}

}  // namespace engine
