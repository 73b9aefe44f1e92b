/*
 * Decides what an enemy does from moment to moment. SetupState picks idling or moving by chance,
 * idling ends in a move, and a move ends in either, or in another move while the enemy panics.
 * Points come from the spawn area or from the player's position, and Movement does the walking.
 */
#include "classic/enemies/enemy_states.h"

#include "classic/enemies/spawn_enemies_area.h"
#include "classic/random_choice.h"
#include "engine/scene/time.h"

using namespace engine;

namespace Tarvenhold::Classic {

void BaseEnemyState::IdleOrMove() {
    Random().Range(0, 2) == 1 ? GotoState<IdleState>() : GotoState<MoveState>();
}

void IdleState::Enter() {
    timeLeft = Context().GenerateEndIdleTime();
    Context().SetBehavior(EnemyBehaviors::Idle);
}

void IdleState::Execute() {
    timeLeft -= Time::kFixedDelta;
    if (timeLeft <= 0) GotoState<MoveState>();
}

void MoveState::Enter() {
    EnemyContext& context = Context();
    isRunAway = context.IsUnderAttack() && context.panicMode == EnemyPanicMode::RunAway;
    currTime = 0;
    endStateTime = context.GenerateEndMoveTime();
    // With a planned time of 2 s, a walker that has arrived stops at 2 s, and one still on its way
    // stops at 2.5 s.
    endStateOverTime = endStateTime + maxMoveOvertime;

    context.movement.SetMoveSpeed(
        context.statsComparer[context.IsPanic() ? StatType::RunAwaySpeed : StatType::MoveSpeed]);
    SetMovementPoint(isRunAway);
    context.SetBehavior(isRunAway ? EnemyBehaviors::RunAway : EnemyBehaviors::MoveTo);
}

void MoveState::Execute() {
    EnemyContext& context = Context();
    currTime += Time::kFixedDelta;
    context.movement.OnFixedUpdate();

    const bool arrived = context.movement.IsArrived();
    if (currTime >= (arrived ? endStateTime : endStateOverTime)) {
        context.IsPanic() ? GotoState<MoveState>() : GotoState<IdleState>();
    } else if (arrived) {
        // Arrived early: a panicking enemy takes another point within the same state and clock.
        context.IsPanic() ? SetMovementPoint(isRunAway) : IdleOrMove();
    }
}

void MoveState::Exit() {
    Movement& movement = Context().movement;
    // Asked before AbortPath, after which IsArrived is true. The saved point lets the next move go
    // on to the same goal at the new speed.
    if (Context().panicMode == EnemyPanicMode::SpeedUp && !movement.IsArrived()) {
        endPointSaved = true;
        savedEndPoint = movement.PathEndPos();
    }
    movement.AbortPath();
}

void MoveState::SetMovementPoint(bool isPanic) {
    if (isPanic) return Context().movement.MoveTo(GetFlightPoint());
    // The exchange uses a saved point up, so it serves one move only.
    Context().movement.MoveTo(std::exchange(endPointSaved, false) ? savedEndPoint : GetNextMovePoint());
}

Vec3 MoveState::GetNextMovePoint() {
    const SpawnEnemiesArea& area = *Context().spawnArea;
    return Context().useWaypoints ? area.Waypoints().GetPointPosition(waypointIndex++) : area.RandomPosInside();
}

Vec3 MoveState::GetFlightPoint() {
    const EnemyContext& context = Context();
    const Vec3 position = context.myselfTarget->Position();
    const Vec3 away = Normalized(Flat(position - context.player->Position()));
    const Vec3 home = Normalized(Flat(GetNextMovePoint() - position));
    // Both directions have length 1. With away (1,0,0), home (0,0,1), a blend of 0.5 and a
    // distance of 4, the offset is (2,0,2). A blend of 0 runs straight from the player.
    return position + Lerp(away, home, context.blendMoveAwayMoveToArea) * RandomRange(context.minMaxMoveAwayMethers);
}

void DeadState::Enter() {
    EnemyContext& context = Context();
    context.movement.AbortPath();
    // Stays off until the next Init.
    context.movement.SetActive(false);
    context.ReleaseHpBar();
    context.SetBehavior(EnemyBehaviors::Dead);
}

}  // namespace Tarvenhold::Classic
