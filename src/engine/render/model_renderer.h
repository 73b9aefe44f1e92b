#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Mesh;

/// What rigid and skinned renderers have in common.
class ModelRenderer : public Renderer {
public:
    Mesh* SharedMesh() const { return mesh.Get(); }
    void SetSharedMesh(Mesh* shared);

    /// Multiplies the material's colour.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// Whether the shadows that the mesh brings along are laid on the ground.
    bool CastsShadows() const { return castShadows; }
    void SetCastsShadows(bool on) { castShadows = on; }
    bool ReceivesShadows() const { return receiveShadows; }
    void SetReceivesShadows(bool on) { receiveShadows = on; }

protected:
    void DrawModel(DrawQueue& queue, const Mat4& matrix, const Bounds& bounds, std::span<const Mat4> palette) const;

private:
    Handle<Mesh> mesh;
    Color color;
    bool castShadows = true;
    bool receiveShadows = true;
    ENGINE_FIELDS(ModelRenderer, mesh, color, castShadows, receiveShadows)
};

}  // namespace engine
