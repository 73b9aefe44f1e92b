#include "toolkit/spread/spread_item.h"

#include "engine/math/random.h"
#include "toolkit/pool/raw_fx_pool.h"

namespace Oxa::inline ItemsSpread {

using namespace engine;

void ParticleContainer::Spawn(Vec3 position, float scaleMult) const {
    if (prefab) RawFXPool::Instance().UniversalSpawnParticle(prefab, position)->SetLocalScale(scale * scaleMult);
}

void SpreadItem::OnActivated() {
    t = 0;
    forceDoneInNextUpdate = false;
    rotateDir = Random().InsideUnitSphere();
}

}  // namespace Oxa::inline ItemsSpread
