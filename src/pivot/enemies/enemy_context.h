#pragma once

#include "pivot/enemies/enemy_events.h"
#include "pivot/enemies/enemy_settings.h"

namespace Oxa::inline Events {
class LESAggregator;
}
namespace Tarvenhold {
class ITarget;
}

namespace Tarvenhold::Pivot {

class EnemyMovement;

/// What an edible's states know of it and of the player. It is a member of the edible, like all that it refers to.
struct EnemyContext {
    /// Whether there is a living player.
    bool HasPlayerReference() const;
    /// Against the player's tier; all false without a player.
    bool IsHighTier() const;
    bool IsMeduimTier() const;
    bool IsLowTier() const;
    bool IsPlayerInRange() const;
    bool IsUnderAttack() const;
    bool IsPanic() const;

    float LossyScale() const;
    engine::Vec3 MyPosition() const;
    engine::Vec3 PlayerPosisiton() const;
    /// A new draw at every call.
    engine::Vec3 NextMovePoint() const;

    float ArriveRadius() const { return settings.arriveRadius * LossyScale(); }
    float TargetAttackArriveDist() const { return attackSettings.attackTargetDist * LossyScale(); }
    float TargetDetectVisibleDist() const { return attackSettings.detectTargetDist * LossyScale(); }
    /// These three ignore height.
    bool IsArrived(engine::Vec3 point) const;
    bool IsTargetInAttackRange() const;
    bool IsTargetInDetectRange() const;

    void Raise(VosselEnemyEvents event) const;

    StageEdibleObject& myTarget;
    EnemyMovement& movement;
    const EnemySettings& settings;
    const EnemyAttackSettings& attackSettings;
    engine::Handle<Oxa::LESAggregator> lESAggregator{};
    Pivot::EnemyBehaviorMode EnemyBehaviorMode = Pivot::EnemyBehaviorMode::Base;
    bool useAttack = false;
    engine::Handle<ITarget> playerTarget{};
    engine::Vec3 spawnedAtPoint{};
};

}  // namespace Tarvenhold::Pivot
