#pragma once

#include "engine/content/fields.h"

namespace Tarvenhold::Pivot {

/// `Base` wanders, panics and attacks by its settings. `StayNearSpawn` flees while the player is in range, whatever
/// its tier, and then goes home.
enum class EnemyBehaviorMode { Base, StayNearSpawn };
ENGINE_ENUM(EnemyBehaviorMode, Base, StayNearSpawn)

enum class MoveToTargetMode { Run, Walk };
ENGINE_ENUM(MoveToTargetMode, Run, Walk)

/// How an edible wanders and flees. Distances are in its own heights; a pair is the range of a random time.
struct EnemySettings {
    bool runAwayOnInPlayerZone = false;
    bool useRandomMovementInCircle = false;
    float moveRadius = 0;
    float arriveRadius = 0;
    engine::Vec2 delayAfterMove;
    engine::Vec2 keepPanicOutOfRangeTime;
    float patrolRadiusWhenStayNearSpawn = 0;
    ENGINE_FIELDS(EnemySettings, runAwayOnInPlayerZone, useRandomMovementInCircle, moveRadius, arriveRadius,
                  delayAfterMove, keepPanicOutOfRangeTime, patrolRadiusWhenStayNearSpawn)
};

/// How an edible hunts the player. Distances are in its own heights.
struct EnemyAttackSettings {
    float detectTargetDist = 0;
    float attackTargetDist = 0;
    MoveToTargetMode moveToTagetMode = MoveToTargetMode::Run;
    /// Has no effect: an attacker always turns to the player.
    bool useRotateWhileAttack = false;
    /// Degrees a second.
    float rotateToTargetSpeed = 0;
    /// Off makes it one continuous attack.
    bool hasAttackCD = false;
    float attackCD = 0;
    ENGINE_FIELDS(EnemyAttackSettings, detectTargetDist, attackTargetDist, moveToTagetMode, useRotateWhileAttack,
                  rotateToTargetSpeed, hasAttackCD, attackCD)
};

}  // namespace Tarvenhold::Pivot
