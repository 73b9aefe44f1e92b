/*
 * Queues a mesh and its shadows in the renderer's tinted material, dropping both once they are
 * wholly transparent.
 */
#include "engine/render/model_renderer.h"

#include "engine/render/draw/draw_queue.h"
#include "engine/render/mesh.h"

namespace engine {

void ModelRenderer::SetSharedMesh(Mesh* shared) {
    mesh = shared;
}

// The mesh must be set: it is followed without a check.
void ModelRenderer::DrawModel(DrawQueue& queue, const Mat4& matrix, const Bounds& bounds,
                              std::span<const Mat4> palette) const {
    Material::Values look = DrawnMaterial().Look();
    look.color = look.color * color;
    const float opacity = Clamp01(look.color.a * look.alpha);
    if (opacity == 0) return;

    if (castShadows) {
        // Laid before the view test, since a mesh out of view may shade ground within it.
        for (const Blob& blob : mesh->Model().shadows) queue.AddShadow(blob, matrix, opacity);
    }
    if (queue.GetView().frustum.Intersects(bounds)) queue.AddMesh(*mesh, look, matrix, palette, receiveShadows);
}

}  // namespace engine
