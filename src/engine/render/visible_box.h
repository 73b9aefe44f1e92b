#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Draws nothing. It gives visibility notices to a node whose model is on its children.
class VisibleBox final : public Renderer {
public:
    Bounds WorldBounds() const override {
        return Bounds{center, size / 2.0f}.Transformed(GetNode().WorldPose().Matrix());
    }

private:
    void Draw(DrawQueue&) const override {}

    Vec3 center;
    Vec3 size{2};
    ENGINE_FIELDS(VisibleBox, center, size)
};

}  // namespace engine
