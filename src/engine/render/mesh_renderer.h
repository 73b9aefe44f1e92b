#pragma once

#include "engine/render/model_renderer.h"

namespace engine {

/// Shows a mesh, rigid, in its node's space.
class MeshRenderer final : public ModelRenderer {
public:
    Bounds WorldBounds() const override;

private:
    void Draw(DrawQueue& queue) const override;
};

}  // namespace engine
