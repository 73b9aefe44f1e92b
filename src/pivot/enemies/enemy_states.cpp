/*
 * Moves an edible between standing, wandering, fleeing and hunting. NextMoveSelectorState is the
 * junction: it picks the next state as soon as it is entered, and the others come back to it
 * directly or through a pause. Moving states set their speed on entry and then push the mover a
 * little in each step. Chasing and attacking hand over to each other by distance.
 */
#include "pivot/enemies/enemy_states.h"

#include "engine/scene/time.h"
#include "pivot/enemies/stage_edible_object.h"
#include "toolkit/utils/vector2_ex.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace EnemyStates {

void EnemyStateBase::Walk() const {
    Context().movement.SetDefaultSpeed();
    Context().Raise(VosselEnemyEvents::OnMove);
}

void EnemyStateBase::Run() const {
    Context().movement.SetPanicSpeed();
    Context().Raise(VosselEnemyEvents::OnRun);
}

void EnemyStateBase::StepAlong(Vec3 direction) const {
    // Normalizing keeps the push equal at any distance, so the stat alone sets the pace.
    Context().movement.AddForce(Normalized(direction));
    Context().movement.UpdateRotate(Time::kFixedDelta);
}

void WaitState::Enter() {
    timeLeft = Oxa::Vector2Ex::RandomRange(Context().settings.delayAfterMove);
    // A delay of zero or less moves on before OnIdle is raised, so the idle animation does not
    // start for nothing.
    if (timeLeft <= 0) return GotoState<NextMoveSelectorState>();
    Context().Raise(VosselEnemyEvents::OnIdle);
}

void WaitState::Execute() {
    timeLeft -= Time::kFixedDelta;
    if (timeLeft <= 0) GotoState<NextMoveSelectorState>();
}

void NextMoveSelectorState::Enter() {
    const EnemyContext& context = Context();
    // A guard flees from mere nearness, while the others also weigh tier and settings through
    // IsPanic.
    if (IsGuard() ? context.IsPlayerInRange() : context.IsPanic()) return GotoState<RunAwayFromPlayerState>();
    if (IsGuard() || context.settings.useRandomMovementInCircle) return GotoState<RandomlyMoveInsideCircleState>();
    GotoState<IdleState>();
}

void RandomlyMoveInsideCircleState::Enter() {
    Walk();
    targetPoint = Context().NextMovePoint();
    endMoveTimeLeft = maxMoveTime;
}

void RandomlyMoveInsideCircleState::Execute() {
    endMoveTimeLeft -= Time::kFixedDelta;
    StepTowards(targetPoint);
    if (Context().IsArrived(targetPoint) || endMoveTimeLeft <= 0) GotoState<WaitState>();
}

void RunAwayFromPlayerState::Execute() {
    const EnemyContext& context = Context();
    if (IsGuard()) {
        if (!context.IsPlayerInRange() || !context.playerTarget) return GotoState<ReturnToSpawnState>();
    } else if (context.IsPanic()) {
        // Redrawn in every step of panic, so the countdown really starts when panic ends. With a
        // range of 2 to 4 the edible runs on for 2 to 4 seconds after that.
        addtionalPanicTime = Oxa::Vector2Ex::RandomRange(context.settings.keepPanicOutOfRangeTime);
    } else if (addtionalPanicTime <= 0 || !context.playerTarget) {
        return GotoState<WaitState>();
    }
    addtionalPanicTime -= Time::kFixedDelta;
    StepAlong(context.MyPosition() - context.PlayerPosisiton());
}

void ReturnToSpawnState::Enter() {
    targetPoint = Context().spawnedAtPoint;
    Walk();
}

void ReturnToSpawnState::Execute() {
    StepTowards(targetPoint);
    if (Context().IsArrived(targetPoint)) GotoState<NextMoveSelectorState>();
}

void MoveToTargetState::Enter() {
    Context().Raise(VosselEnemyEvents::OnTargetDetect);
    Context().attackSettings.moveToTagetMode == MoveToTargetMode::Walk ? Walk() : Run();
}

void MoveToTargetState::Execute() {
    const EnemyContext& context = Context();
    // This test also proves that there is a living player, which the position read below needs.
    if (!context.IsTargetInDetectRange()) return GotoState<NextMoveSelectorState>();
    StepTowards(context.PlayerPosisiton());
    if (context.IsTargetInAttackRange()) GotoState<AttackTargetState>();
}

void AttackTargetState::Enter() {
    Context().Raise(VosselEnemyEvents::OnIdle);
    // Without a cooldown the attack is announced once, here, and lasts until Exit ends it. With
    // one, Execute announces each strike.
    if (!Context().attackSettings.hasAttackCD) Context().Raise(VosselEnemyEvents::OnStartAttack);
}

void AttackTargetState::Execute() {
    const EnemyContext& context = Context();
    // With an attack distance of 3 and a detect distance of 8, a player at 9 is given up, one at 5
    // is chased and one at 2 is attacked.
    if (!context.IsTargetInDetectRange()) return GotoState<NextMoveSelectorState>();
    if (!context.IsTargetInAttackRange()) return GotoState<MoveToTargetState>();

    const EnemyAttackSettings& attack = context.attackSettings;
    context.movement.RotateXZ(context.PlayerPosisiton(), attack.rotateToTargetSpeed, Time::Delta());
    if (!attack.hasAttackCD || Time::Now() < nextAttackTime) return;
    nextAttackTime = Time::Now() + attack.attackCD;
    context.Raise(VosselEnemyEvents::OnStartAttack);
}

}  // namespace EnemyStates

}  // namespace Tarvenhold::Pivot
