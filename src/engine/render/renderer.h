#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawQueue;

/// For a component that wants to know when a renderer on its own node comes into view or leaves it. It is told even
/// while it is disabled. Switching the renderer off counts as leaving the view.
class VisibilityListener {
public:
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;

protected:
    ~VisibilityListener() = default;
};

/// Base of everything that shows in the world.
class Renderer : public Component {
public:
    /// Whether its bounds were in a camera's view at the last check, which is made every frame, display or not.
    bool IsVisible() const { return visible; }
    virtual Bounds WorldBounds() const = 0;

    /// May be null, which looks like a material with every default.
    Material* SharedMaterial() const { return material.Get(); }
    /// Also ends the renderer's own copy.
    void SetSharedMaterial(Material* shared);
    /// The renderer's own copy of its material, made on first use: writes to it show on this renderer only.
    Material& OwnMaterial();
    /// Goes back to the shared material.
    void DestroyOwnMaterial() { ownMaterial.reset(); }

    /// Sprites, text and particles are drawn by layer, in alphabetical order, then by order, then from far to near.
    void SetSortingLayer(std::string_view layerName) { sortingLayer = layerName; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    const Material& DrawnMaterial() const;

private:
    friend class RenderWorld;

    /// Adds what is in the queue's view.
    virtual void Draw(DrawQueue& queue) const = 0;
    /// True when what it draws is blended in the order of arrival.
    virtual bool IsSorted() const { return false; }
    void SetVisible(bool on);

    // The visibility check of each frame reads the flag, next to the component's own fields.
    bool visible = false;
    /// Under a silhouette, while the world is collected for a picture.
    bool silhouetted = false;
    std::size_t listedAt = 0;
    Handle<Material> material;
    std::unique_ptr<Material> ownMaterial;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    ENGINE_FIELDS(Renderer, material, sortingLayer, sortingOrder)
};

}  // namespace engine
