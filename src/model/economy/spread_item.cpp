/*
 * Resets a pooled piece for its next flight and spawns the particles at either end of it.
 */
#include "model/economy/spread_item.h"

#include "engine/math/random.h"

using namespace engine;

namespace Tarvenhold {

void SpreadItem::SpawnParticle(Vec3 position, bool isPathEnd) const {
    if (isPathEnd) {
        onEndParticlePrefab.Spawn(position, endParcticleScaleMult);
    } else {
        onSpawnParticlePrefab.Spawn(position, startParcticleScaleMult);
    }
}

void SpreadItem::OnActivated() {
    t = 0;
    // The flight starts where the node stands now, so it must be in place before activation.
    startPoint = GetNode().Position();
    rotateDir = Random().InsideUnitSphere();
    GetNode().SetLocalScale(Vec3(0));
}

}  // namespace Tarvenhold
