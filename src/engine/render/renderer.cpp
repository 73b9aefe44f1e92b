/*
 * Lists a renderer with the render world while it is enabled, settles which material it draws
 * with, and tells the components on its node when it comes into view or leaves it.
 */
#include "engine/render/renderer.h"

#include "engine/core/guard.h"
#include "engine/core/statics.h"
#include "engine/render/render_world.h"

namespace engine {

void Renderer::SetSharedMaterial(Material* shared) {
    // Going on would store the renderer's own copy as shared and then destroy it.
    if (shared && shared == ownMaterial.get()) return;
    material = shared;
    ownMaterial.reset();
}

Material& Renderer::OwnMaterial() {
    if (!ownMaterial) ownMaterial = DrawnMaterial().Copy();
    return *ownMaterial;
}

const Material& Renderer::DrawnMaterial() const {
    if (ownMaterial) return *ownMaterial;
    return material ? *material : Static<RenderWorld>().plainMaterial;
}

void Renderer::OnEnable() {
    Static<RenderWorld>().Add(*this);
}

void Renderer::OnDisable() {
    Static<RenderWorld>().Remove(*this);
    // Once off the list, the renderer is no longer reached by the visibility check, so its leaving
    // is announced here.
    SetVisible(false);
}

void Renderer::SetVisible(bool on) {
    if (std::exchange(visible, on) == on) return;
    // A listener may add components, or switch this renderer off and so overtake the notice.
    const std::vector<Component*>& components = GetNode().Components();
    // Counted by index, since an added component may move the vector's storage.
    for (std::size_t i = 0; i < components.size() && visible == on; ++i) {
        auto* listener = dynamic_cast<VisibilityListener*>(components[i]);
        if (listener) Guard(components[i], [&] { on ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
    }
}

}  // namespace engine
