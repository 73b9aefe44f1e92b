/*
 * Adds the render types to the registry it is given: the mesh and material, then the components
 * that view, light, draw or mark nodes.
 */
#include "engine/content/types.h"

#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/silhouette.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/visible_box.h"
#include "engine/render/world_text.h"
#include "engine/ui/sprite.h"

namespace engine {

// The application registers types before it loads content. A new render type needs its own line
// here to be added with them.
void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Mesh>();
    types.Add<Material>();
    types.Add<Camera>();
    types.Add<Light>();
    types.Add<MeshRenderer>();
    types.Add<SkinnedMeshRenderer>();
    types.Add<SpriteRenderer>();
    types.Add<WorldText>();
    types.Add<BlobShadow>();
    types.Add<VisibleBox>();
    types.Add<ParticleSystem>();
    types.Add<Silhouette>();
}

}  // namespace engine
