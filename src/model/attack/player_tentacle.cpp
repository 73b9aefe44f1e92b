/*
 * Runs a hook tentacle as a state machine and books the main tentacle's time into timers that all
 * tentacles share. Init fills the context and enters the ready state, SetTarget starts a shot, and
 * FixedStep then drives the current state. TryCancelAttack and ReelInEmpty end an attack early,
 * with and without a miss.
 */
#include "model/attack/player_tentacle.h"

#include "engine/core/statics.h"
#include "engine/scene/time.h"
#include "model/attack/player_attack.h"
#include "model/attack/tentacle_states.h"

using namespace engine;

namespace Tarvenhold {

using namespace TentacleStates;

PlayerTentacle::Timers& PlayerTentacle::SharedTimers() {
    return Static<Timers>();
}

void PlayerTentacle::Init(Node& rootTransform, PlayerTargetsDetector& targetsDetector, StatsComparer& playerStats,
                          Oxa::LESAggregator& lESAggregator, Action onReadyToUse) {
    context.rootTransform = &rootTransform;
    context.Init(targetsDetector, playerStats, lESAggregator);
    context.OnReadyToUse = std::move(onReadyToUse);
    if (!IsStateMachineInited()) {
        InitializeStateMachine(&context);
        AddState<ReadyToUseState>();
        AddState<MoveToTargetState>();
        AddState<DamageTargetState>();
        AddState<MoveBackWithTargetState>();
        AddState<MoveBackBrokeState>();
        AddState<CancelAttackState>();
    }
    // The context must be filled by now, because entering this state reads the root and calls
    // OnReadyToUse.
    GotoState<ReadyToUseState>();
    isInited = true;
}

void PlayerTentacle::InitAttack(PlayerAttack& attack) {
    _attack = &attack;
}

void PlayerTentacle::OnDeactivated() {
    // Cleared before the state changes below, so that they neither call back to the former user
    // nor animate its view data.
    context.OnReadyToUse = nullptr;
    context.tentacleViewData = nullptr;
    _attack = nullptr;
    _isMain = false;
    if (!isInited || IsReadyToUse()) return;

    // Or the target would keep this holder for good, and no other tentacle could take its place.
    TryCancelAttack();
    // Skips the timed wait of a miss. A pull is left alone by TryCancelAttack, so this switch is
    // what ends it, and the target is eaten on the way out.
    GotoState<ReadyToUseState>();
}

void PlayerTentacle::SetRotateAngle(float yAngle) {
    const Vec3 angles = EulerAngles(GetNode().LocalRotation());
    GetNode().SetLocalRotation(Euler(angles.x, yAngle, angles.z));
}

bool PlayerTentacle::IsReadyToUse() const {
    return isInited && IsCurrentState<ReadyToUseState>();
}

void PlayerTentacle::SetTarget(IEnemyTarget& target) {
    if (!IsReadyToUse() || IsInPool()) return;
    context.target = &target;
    GotoState<MoveToTargetState>();
}

void PlayerTentacle::TryCancelAttack() {
    if (context.HasTarget() && !IsCurrentState<MoveBackWithTargetState>()) GotoState<CancelAttackState>();
}

void PlayerTentacle::ReelInEmpty() {
    // Needs a target. It is cleared before the switch, so the pull starts from the tip and eats
    // nothing when it ends.
    std::exchange(context.target, nullptr)->SetPlayerIsFocusedToAttack(InstanceId(), false);
    GotoState<MoveBackWithTargetState>();
}

void PlayerTentacle::FixedStep() {
    if (!isInited) return;
    // Time is booked before the update, so a step counts for the state it began in. The check
    // comes last to catch a hold that ended in this very step.
    StateTimeTracking();
    DoUpdate();
    CheckStateChange();
}

void PlayerTentacle::StateTimeTracking() const {
    if (!_isMain) return;
    Timers& timers = SharedTimers();
    float& timer = IsCurrentState<DamageTargetState>() ? timers.CurrentDamageSessionTime : timers.OtherStatesTime;
    timer += Time::kFixedDelta;
}

void PlayerTentacle::CheckStateChange() {
    const bool isDamaging = IsCurrentState<DamageTargetState>();
    // Stores the new value on each call, and goes on only in the step in which a hold has just
    // ended.
    if (!std::exchange(_wasInDamageState, isDamaging) || isDamaging) return;

    // An empty tentacle near the root may be home again already.
    const bool killed = IsCurrentState<MoveBackWithTargetState>() || IsPreviosState<MoveBackWithTargetState>();
    Timers& timers = SharedTimers();
    float& total = killed ? timers.DamageTargetStateTime : timers.OtherStatesTime;
    // Until now the outcome was unknown. A session of 3 goes whole to the kill total or to the
    // other total, and the session restarts at 0.
    total += std::exchange(timers.CurrentDamageSessionTime, 0.0F);
}

}  // namespace Tarvenhold
