#pragma once

#include "pivot/enemies/enemy_context.h"
#include "toolkit/state_machine/state_machine_class.h"

namespace Tarvenhold::Pivot {

namespace EnemyStates {

/// Base of an edible's states. They execute once in each fixed step.
class EnemyStateBase : public Oxa::StateBase<StageEdibleObject, EnemyContext> {
public:
    void Execute() override {}
    void Exit() override {}

protected:
    bool IsGuard() const { return Context().EnemyBehaviorMode == EnemyBehaviorMode::StayNearSpawn; }
    void Walk() const;
    void Run() const;
    void StepTowards(engine::Vec3 point) const { StepAlong(point - Context().MyPosition()); }
    void StepAlong(engine::Vec3 direction) const;
};

/// Stands until the owner says otherwise.
class IdleState final : public EnemyStateBase {
public:
    void Enter() override { Context().Raise(VosselEnemyEvents::OnIdle); }
};

/// Pauses between two moves.
class WaitState final : public EnemyStateBase {
public:
    void Enter() override;
    void Execute() override;

private:
    float timeLeft = 0;
};

/// Passes on at once to fleeing, wandering or standing.
class NextMoveSelectorState final : public EnemyStateBase {
public:
    void Enter() override;
};

/// Walks to a random point around the spawn point.
class RandomlyMoveInsideCircleState final : public EnemyStateBase {
public:
    void Enter() override;
    void Execute() override;

private:
    /// Seconds after which a point counts as out of reach.
    static constexpr float maxMoveTime = 10;

    engine::Vec3 targetPoint;
    float endMoveTimeLeft = 0;
};

class RunAwayFromPlayerState final : public EnemyStateBase {
public:
    void Enter() override { Run(); }
    void Execute() override;

private:
    float addtionalPanicTime = 0;
};

class ReturnToSpawnState final : public EnemyStateBase {
public:
    void Enter() override;
    void Execute() override;

private:
    engine::Vec3 targetPoint;
};

/// Chases the player.
class MoveToTargetState final : public EnemyStateBase {
public:
    void Enter() override;
    void Execute() override;
};

/// Faces the player and announces attacks. The damage is done by what listens to them.
class AttackTargetState final : public EnemyStateBase {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override { Context().Raise(VosselEnemyEvents::OnEndAttack); }

private:
    /// Outlasts the state, so that stepping out of range and back does not shorten the cooldown.
    float nextAttackTime = 0;
};

}  // namespace EnemyStates

}  // namespace Tarvenhold::Pivot
