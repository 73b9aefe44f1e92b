#pragma once

#include "classic/movement.h"
#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "model/stats/health.h"
#include "model/stats/stats_comparer.h"
#include "model/targets/target.h"

namespace Oxa::inline Events {
class LESAggregator;
}

namespace Tarvenhold::Classic {

class SpawnEnemiesArea;
class UIHpBar;

/// Raised on an enemy's hub, for its animations.
enum class EnemyBehaviors { Idle, MoveTo, RunAway, Dead };
ENGINE_ENUM(EnemyBehaviors, Idle, MoveTo, RunAway, Dead)

/// What an enemy does when a tentacle goes for it: nothing, hurry on, or flee.
enum class EnemyPanicMode { None, SpeedUp, RunAway };
ENGINE_ENUM(EnemyPanicMode, None, SpeedUp, RunAway)

/// An enemy's tuning, and all that its states share.
struct EnemyContext {
    EnemyContext() {
        statsComparer.AutoRecalculate = false;
        focusedTentaclesHash.reserve(16);
    }

    bool IsUnderAttack() const { return !focusedTentaclesHash.empty() && player; }
    bool IsPanic() const { return IsUnderAttack() && panicMode != EnemyPanicMode::None; }
    float GenerateEndIdleTime() const;
    float GenerateEndMoveTime() const;
    /// Raises it too.
    void SetBehavior(EnemyBehaviors behavior);
    void ReleaseHpBar();

    EnemyBehaviors currBehavior = EnemyBehaviors::Idle;
    /// Known from the first time that it came within the player's reach.
    engine::Handle<ITarget> player;
    engine::Handle<ITarget> myselfTarget;
    engine::OrderedSet<int> focusedTentaclesHash;
    engine::Handle<Oxa::LESAggregator> lESAggregator;
    engine::Handle<SpawnEnemiesArea> spawnArea;
    Health health;
    StatsComparer statsComparer;
    engine::Handle<UIHpBar> hpBar;

    EnemyPanicMode panicMode = EnemyPanicMode::None;
    engine::Vec2 idleTimeRange;
    engine::Vec2 moveTimeRange;
    bool useWaypoints = false;
    bool keepMoveOutsideCamera = false;
    Movement movement;
    /// A flight leads straight away from the player at 0, and to the area's next point at 1.
    float blendMoveAwayMoveToArea = 0;
    engine::Vec2 minMaxMoveAwayMethers{1, 5};
    ENGINE_FIELDS(EnemyContext, panicMode, idleTimeRange, moveTimeRange, useWaypoints, keepMoveOutsideCamera, movement,
                  blendMoveAwayMoveToArea, minMaxMoveAwayMethers)
};

}  // namespace Tarvenhold::Classic
