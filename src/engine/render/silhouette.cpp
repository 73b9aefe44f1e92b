/*
 * Keeps the component listed by pointer in the shared RenderWorld for as long as it is enabled.
 */
#include "engine/render/silhouette.h"

#include "engine/core/statics.h"
#include "engine/render/render_world.h"

namespace engine {

void Silhouette::OnEnable() {
    Static<RenderWorld>().silhouettes.push_back(this);
}

void Silhouette::OnDisable() {
    std::erase(Static<RenderWorld>().silhouettes, this);
}

}  // namespace engine
