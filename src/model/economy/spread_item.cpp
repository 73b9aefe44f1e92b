#include "model/economy/spread_item.h"

#include "engine/math/random.h"
#include "toolkit/pool/raw_fx_pool.h"

using namespace engine;

namespace Tarvenhold {

void SpreadItem::ParticleContainer::Spawn(Vec3 position, float scaleMult) const {
    if (!prefab) return;
    Oxa::RawFXPool::Instance().UniversalSpawnParticle(prefab, position)->SetLocalScale(scale * scaleMult);
}

void SpreadItem::SpawnParticle(Vec3 position, bool isPathEnd) const {
    if (isPathEnd) {
        onEndParticlePrefab.Spawn(position, endParcticleScaleMult);
    } else {
        onSpawnParticlePrefab.Spawn(position, startParcticleScaleMult);
    }
}

void SpreadItem::OnActivated() {
    t = 0;
    startPoint = GetNode().Position();
    rotateDir = Random().InsideUnitSphere();
    GetNode().SetLocalScale(Vec3(0));
}

}  // namespace Tarvenhold
