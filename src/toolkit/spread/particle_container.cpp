/*
 * Plays an effect through RawFXPool and sets its scale at every spawn, because a copy reused there
 * keeps its last scale.
 */
#include "toolkit/spread/particle_container.h"

#include "toolkit/pool/raw_fx_pool.h"

namespace Oxa::inline ItemsSpread {

void ParticleContainer::Spawn(engine::Vec3 position, float scaleMult) const {
    if (prefab) RawFXPool::Instance().UniversalSpawnParticle(prefab, position)->SetLocalScale(scale * scaleMult);
}

}  // namespace Oxa::inline ItemsSpread
