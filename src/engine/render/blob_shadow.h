#pragma once

#include "engine/render/mesh_data.h"
#include "engine/render/renderer.h"

namespace engine {

/// A soft shadow that lies flat at the height of its node.
class BlobShadow final : public Renderer {
public:
    Bounds WorldBounds() const override;

private:
    void Draw(DrawQueue& queue) const override;

    /// Width and depth.
    Vec2 size{1};
    ShadowShape shape = ShadowShape::round;
    /// Of the thing that casts it.
    float height = 0.4f;
    float strength = 1;
    ENGINE_FIELDS(BlobShadow, size, shape, height, strength)
};

}  // namespace engine
