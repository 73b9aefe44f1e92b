#pragma once

#include <chrono>
#include <vector>

#include "classic/enemies/execute_system.h"
#include "engine/content/fields.h"
#include "engine/core/ordered_map.h"

namespace Tarvenhold::Classic {

class EnemyCtrl;

struct TimerData {
    std::chrono::seconds TotalTime() const {
        return std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    }

    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    ENGINE_FIELDS(TimerData, hours, minutes, seconds)
};

/// A round of points, as offsets from its own position.
class EnemyWaypoints final : public engine::Component {
public:
    /// Goes round again past the last. Without points it gives its own position.
    engine::Vec3 GetPointPosition(int index) const;

private:
    std::vector<engine::Vec3> positions;
    ENGINE_FIELDS(EnemyWaypoints, positions)
};

/// A circle that starts full of one kind of enemy, and replaces the eaten one at a time.
class SpawnEnemiesArea final : public engine::Component, public IFixedUpdatable {
public:
    /// That many more, however many are alive.
    void SpawnAllEnemies();
    engine::Vec3 RandomPosInside() const;
    const EnemyWaypoints& Waypoints() const { return *waypoints; }
    const engine::OrderedSet<engine::Handle<EnemyCtrl>>& Enemies() const { return enemiesHash; }
    void OnFixedUpdate() override;

private:
    void OnCreate() override { SpawnAllEnemies(); }
    void OnEnable() override { ExecuteSystem::Add<IFixedUpdatable>(this); }
    void OnDisable() override { ExecuteSystem::Remove<IFixedUpdatable>(this); }
    void SpawnEnemy();
    void OnEnemyDeactivated(EnemyCtrl& enemy);

    float nextSpawnTime = 0;
    engine::OrderedSet<engine::Handle<EnemyCtrl>> enemiesHash;

    engine::Handle<EnemyCtrl> enemyPrefab;
    float spawnRadius = 5;
    int maxEnemiesCount = 0;
    TimerData spawnDelay;
    engine::Handle<EnemyWaypoints> waypoints;
    ENGINE_FIELDS(SpawnEnemiesArea, enemyPrefab, spawnRadius, maxEnemiesCount, spawnDelay, waypoints)
};

}  // namespace Tarvenhold::Classic
