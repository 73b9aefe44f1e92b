#pragma once

#include "engine/render/renderer.h"

namespace engine {
namespace ui {
class DrawList;
struct Area;
struct Paint;
}  // namespace ui

/// Base of sprites and text in the world. They lie in their node's x-y plane, read well looking along its z axis,
/// and take no light.
class FlatRenderer : public Renderer {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    Bounds WorldBounds() const override;

private:
    virtual ui::Area LocalArea() const = 0;
    virtual void AddTo(ui::DrawList& list, const ui::Paint& paint) const = 0;

    void Draw(DrawQueue& queue) const override;
    bool IsSorted() const override { return true; }
    Bounds LocalBounds() const;

    Color color;
    /// Shows through whatever stands in front of it.
    bool onTop = false;
    /// Is drawn turned to the camera, whatever its node's rotation.
    bool faceCamera = false;
    ENGINE_FIELDS(FlatRenderer, color, onTop, faceCamera)
};

}  // namespace engine
