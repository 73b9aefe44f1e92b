/*
 * Answers the questions by which an edible's states choose their next step, computing each answer
 * afresh from the edible, the player handle and the settings. Distances from the settings are
 * multiplied by the edible's world scale, so a bigger one wanders, detects and attacks over a
 * longer range.
 */
#include "pivot/enemies/enemy_context.h"

#include "engine/math/random.h"
#include "events/local/les_aggregator.h"
#include "pivot/enemies/stage_edible_object.h"

using namespace engine;

namespace Tarvenhold::Pivot {

bool EnemyContext::HasPlayerReference() const {
    return playerTarget && playerTarget->IsAlive();
}

bool EnemyContext::IsHighTier() const {
    return playerTarget && myTarget.Tier() > playerTarget->Tier();
}

bool EnemyContext::IsMeduimTier() const {
    return playerTarget && myTarget.Tier() == playerTarget->Tier();
}

bool EnemyContext::IsLowTier() const {
    return playerTarget && myTarget.Tier() < playerTarget->Tier();
}

bool EnemyContext::IsPlayerInRange() const {
    return myTarget.IsPlayerInRange();
}

bool EnemyContext::IsUnderAttack() const {
    return myTarget.FocusedTentacles() > 0;
}

bool EnemyContext::IsPanic() const {
    // An edible that can attack does not panic, nor does one of a higher tier than the player. One
    // of equal tier still does.
    const bool canPanic = playerTarget && settings.runAwayOnInPlayerZone && !useAttack;
    return canPanic && (IsUnderAttack() || IsPlayerInRange()) && !IsHighTier();
}

float EnemyContext::LossyScale() const {
    return myTarget.LossyScale().y;
}

Vec3 EnemyContext::MyPosition() const {
    return myTarget.Position();
}

Vec3 EnemyContext::PlayerPosisiton() const {
    // The handle is not checked here, so test playerTarget or HasPlayerReference before calling.
    return playerTarget->Position();
}

Vec3 EnemyContext::NextMovePoint() const {
    const bool isGuard = EnemyBehaviorMode == Pivot::EnemyBehaviorMode::StayNearSpawn;
    const float radius = isGuard ? settings.patrolRadiusWhenStayNearSpawn : settings.moveRadius;
    // With a radius of 5 and a scale of 2 the point falls within 10 units of the spawn point, at
    // the spawn point's height.
    const Vec2 offset = Random().InsideUnitCircle() * (radius * LossyScale());
    return spawnedAtPoint + Vec3(offset.x, 0, offset.y);
}

bool EnemyContext::IsArrived(Vec3 point) const {
    return Length(Flat(point - MyPosition())) <= ArriveRadius();
}

bool EnemyContext::IsTargetInAttackRange() const {
    return HasPlayerReference() && Length(Flat(PlayerPosisiton() - MyPosition())) <= TargetAttackArriveDist();
}

bool EnemyContext::IsTargetInDetectRange() const {
    return HasPlayerReference() && Length(Flat(PlayerPosisiton() - MyPosition())) <= TargetDetectVisibleDist();
}

void EnemyContext::Raise(VosselEnemyEvents event) const {
    lESAggregator->Invoke(event);
}

}  // namespace Tarvenhold::Pivot
