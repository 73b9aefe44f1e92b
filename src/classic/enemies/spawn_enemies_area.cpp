/*
 * Keeps a circle stocked with pooled enemies, which report back through a callback when they are
 * deactivated.
 */
#include "classic/enemies/spawn_enemies_area.h"

#include "classic/enemies/enemy_ctrl.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

Vec3 EnemyWaypoints::GetPointPosition(int index) const {
    const Vec3 origin = GetNode().Position();
    // With 3 points, index 4 gives point 1. A negative index counts as 0, since the unsigned
    // remainder would otherwise pick an arbitrary point.
    return positions.empty() ? origin : origin + positions[std::max(index, 0) % positions.size()];
}

void SpawnEnemiesArea::SpawnAllEnemies() {
    for (int i = 0; i < maxEnemiesCount; ++i) SpawnEnemy();
}

Vec3 SpawnEnemiesArea::RandomPosInside() const {
    const Vec2 offset = Random().InsideUnitCircle() * spawnRadius;
    return GetNode().Position() + Vec3(offset.x, 0, offset.y);
}

void SpawnEnemiesArea::OnFixedUpdate() {
    if (Time::Now() < nextSpawnTime) return;
    // Moves on even when the area is full, so a gap is filled at the next mark rather than a whole
    // delay after it opens.
    nextSpawnTime = Time::Now() + static_cast<float>(spawnDelay.TotalTime().count());
    if (std::ssize(enemiesHash) < maxEnemiesCount) SpawnEnemy();
}

void SpawnEnemiesArea::SpawnEnemy() {
    const Handle<EnemyCtrl> enemy = ItemsPool<EnemyCtrl>::Instance().GetItem(enemyPrefab, RandomPosInside(), Quat());
    if (!enemy) return;
    enemy->Init({this, &SpawnEnemiesArea::OnEnemyDeactivated}, *this);
    enemiesHash.insert(enemy);
}

void SpawnEnemiesArea::OnEnemyDeactivated(EnemyCtrl& enemy) {
    enemiesHash.erase(&enemy);
}

}  // namespace Tarvenhold::Classic
