/*
 * Draws a shared mesh with an empty palette, or nothing without one.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = SharedMesh() ? SharedMesh()->Model().bounds : Bounds{};
    return local.Transformed(GetNode().WorldPose().Matrix());
}

void MeshRenderer::Draw(DrawQueue& queue) const {
    if (!SharedMesh()) return;
    const Mat4 matrix = GetNode().DrawnMatrix();
    // The bounds take the same matrix as the model, so that culling matches where it is drawn.
    DrawModel(queue, matrix, SharedMesh()->Model().bounds.Transformed(matrix), {});
}

}  // namespace engine
