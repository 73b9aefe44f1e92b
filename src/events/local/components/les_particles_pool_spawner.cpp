/*
 * Spawns each effect of a container from the shared pool at the anchor's position, then sizes it
 * and, if asked, parents it to the anchor. An entry without a template logs a warning and the rest
 * still spawn.
 */
#include "events/local/components/les_particles_pool_spawner.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "toolkit/pool/raw_fx_pool.h"

using namespace engine;

namespace Oxa::inline Events {

namespace {

void ScaleAndAttach(Node& effect, const ModelFXEventContainer::FxData& fx, Node& anchor) {
    // The scale comes from the template and not from the spawned instance, and is written in every
    // mode, so a scale left from earlier use of a pooled effect doesn't carry over.
    const Vec3 scale = fx.overrideScale ? fx.fxScale : fx.particle->GetNode().LocalScale();
    if (fx.scaleMode == ModelFXEventContainer::ScaleMode::Prefab) {
        effect.SetLocalScale(scale);
        if (fx.spawnAsChild) effect.SetParent(&anchor);
    } else if (fx.spawnAsChild) {
        effect.SetParent(&anchor);
        // Set after parenting, so the scale is relative to the anchor.
        effect.SetLocalScale(scale);
    } else {
        // Without a parent the anchor's scale has to be multiplied in: a scale of 2 at an anchor
        // of world scale 3 gives 6.
        effect.SetLocalScale(scale * anchor.WorldScale());
    }
}

}  // namespace

void ModelFXEventContainer::FxData::ReadContent(const Data& data, Reader& reader) {
    data.IsMap() ? ReadFields(*this, data, reader) : engine::ReadValue(particle, data, reader);
}

void LES_ParticlesPoolSpawner::OnLocalEventRecieved(ModelFXEventContainer& container) {
    Node& anchor = container.spawnTransform ? *container.spawnTransform : GetNode();
    const Vec3 position = anchor.Position();
    for (const ModelFXEventContainer::FxData& fx : container.particles) {
        if (!fx.particle) {
            Log::Warning("Object {}. The particle cannot be created because the prefab is null.", Name());
        } else if (const Handle<Node> effect = RawFXPool::Instance().UniversalSpawnParticle(fx.particle, position)) {
            ScaleAndAttach(*effect, fx, anchor);
        }
    }
}

}  // namespace Oxa::inline Events
