/*
 * Moves the tentacle's tip through shot, hold, pull and miss. A shot that arrives becomes a hold,
 * a death during the hold starts the pull, and a target out of range makes it a miss; pull and
 * miss both lead back to the ready state. The states share the target through the context, and it
 * leaves there either by DropTarget or by being eaten at the end of the pull. Shot and pull
 * advance by fixed steps, while the miss waits on the game clock.
 */
#include "model/attack/tentacle_states.h"

#include "engine/animation/tail_chain.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/time.h"
#include "events/local/les_aggregator.h"
#include "model/attack/player_attack.h"
#include "model/attack/player_targets_detector.h"
#include "model/attack/tentacle_data.h"
#include "model/world/fixed_joint_linker.h"

using namespace engine;

namespace Tarvenhold::TentacleStates {
namespace {

/// The progress of one step. A move that takes no time, or has no reach to measure it by, ends at once.
float StepOf(float moveDuration) {
    return moveDuration > 0 ? Time::kFixedDelta / moveDuration : kInfinity;
}

// Needs at least two bones, because the position along the chain divides by the count less one.
void StretchBones(const TentacleContext& context, float power) {
    const std::vector<Handle<Node>>& bones = context.bonesStartToEndList;
    Vec3 inherited(1);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(bones.size() - 1);
        const Vec3 stretch = context.axesStretchMult * power * context.stretchingCurve.Evaluate(along);
        const Vec3 scale = SafeDivide(context.boneDefaultLocalScale[i] + stretch, inherited);
        bones[i]->SetLocalScale(scale);
        // With default scales of 1 and a stretch of 0.5 on each bone, the first gets 1.5 and the
        // second 1.5 / 1.5 = 1, so both appear at 1.5. Without useRigStretch the divisor stays 1.
        if (context.useRigStretch) inherited *= scale;
    }
}

}  // namespace

// With a reach of 10 and a limit of 1, a point 5 away takes 0.5, and one 20 away is capped at 1. A
// reach of 0 gives NaN, which StepOf turns into an instant move.
float TentacleStateBase::GetMoveDurationByTargetDist(Vec3 toPos, float maxMoveTime) const {
    const float reach = Context().MaxHookDistance();
    return std::min(reach, Length(Flat(toPos - Context().rootTransform->Position()))) / reach * maxMoveTime;
}

// The height curve reads the progress already shaped by the time curve, not the raw time.
void TentacleStateBase::PlaceEnd(Vec3 from, Vec3 to, float progress, const Curve& height) const {
    Context().endTransform->SetPosition(Lerp(from, to, progress) + kUp * height.Evaluate(progress));
    UpdateTentacleScretching();
}

void TentacleStateBase::UpdateTentacleScretching() const {
    const TentacleContext& context = Context();
    const float reach = context.MaxHookDistance();
    const float extent = Clamp01(context.DistanceToRootXZ() / reach);
    if (context.tailAnimator) {
        context.tailAnimator->SetLengthMultiplier(context.ta2LengthMultOverDistCurve.Evaluate(extent));
    }
    if (reach <= 0 || context.bonesStartToEndList.size() < 2) return;
    StretchBones(context, Clamp01(context.stretchPowerOverDistanceCurve.Evaluate(extent)));
}

void TentacleStateBase::SetRendererActive(bool active) const {
    Context().meshRenderer->SetEnabled(active);
}

void TentacleStateBase::SetJointIsBroken(bool broken) const {
    FixedJointLinker* joint = Context().endFixedJoint.Get();
    if (!joint) return;
    broken ? joint->Broke() : joint->RestoreInitialState();
}

void TentacleStateBase::SetIsFocusedToTarget(bool focused) const {
    if (IEnemyTarget* target = Context().target.Get())
        target->SetPlayerIsFocusedToAttack(Owner().InstanceId(), focused);
}

// Does nothing to a target when there is none, so a second call in a row is harmless.
void TentacleStateBase::DropTarget() const {
    if (IEnemyTarget* target = Context().target.Get()) {
        // Released uneaten, a dead target goes back to its pool: not while another holder is about to eat it.
        if (target->IsAlive() || target->FocusedTentacles() <= 1) target->SetIsReleased(false);
        // Comes after the test above, whose count still includes this tentacle: 1 means that
        // nobody else holds the target.
        target->SetPlayerIsFocusedToAttack(Owner().InstanceId(), false);
    }
    Context().target = nullptr;
}

void ReadyToUseState::Enter() {
    TentacleContext& context = Context();
    context.target = nullptr;
    // A tentacle can outlive its player.
    if (context.rootTransform && context.targetsDetector) {
        UpdateTentacleScretching();
        context.endTransform->SetPosition(context.rootTransform->Position());
    }
    SetJointIsBroken(false);
    SetRendererActive(false);
    context.OnReadyToUse();
    if (context.tentacleViewData) context.tentacleViewData->RunShowAnim();
}

void ReadyToUseState::Exit() {
    // A regrowth still running would fight the shot over the same fill value.
    if (Context().tentacleViewData) Context().tentacleViewData->StopShowAnim();
}

void MoveToTargetState::Enter() {
    moveT = 0;
    // Fixed on entry: a target that moves later bends the path but does not change the flight
    // time.
    moveDuration = GetMoveDurationByTargetDist(Context().target->HookablePosition(), Context().moveToTargetTime);
    SetRendererActive(true);
    SetIsFocusedToTarget(true);
    // Takes the first step at once, so the mesh just shown is already on its way.
    Execute();
}

void MoveToTargetState::Execute() {
    const TentacleContext& context = Context();
    if (!context.IsTargetInRange()) return GotoState<MoveBackBrokeState>();

    moveT += StepOf(moveDuration);
    if (context.tentacleViewData) context.tentacleViewData->SetHideFillPercent(moveT);
    // Both ends are read anew in each step, so the shot follows a moving target and a moving
    // player.
    PlaceEnd(context.StartMovePosition(), context.target->HookablePosition(),
             context.moveToTargetPosOverTime.Evaluate(moveT), context.moveToYOverTime);
    if (moveT >= 1) GotoState<DamageTargetState>();
}

void DamageTargetState::Enter() {
    Context().target->SetIsCaptured();
}

void DamageTargetState::Execute() {
    const TentacleContext& context = Context();
    // Death is tested before range, so a target that dies while leaving the detector is still
    // pulled in.
    if (context.IsTargetDead()) return GotoState<MoveBackWithTargetState>();
    if (!context.IsTargetInRange()) return GotoState<MoveBackBrokeState>();

    context.endTransform->SetPosition(context.target->HookablePosition());
    UpdateTentacleScretching();
    // With a damage of 10, each step deals 5 times the fixed delta, and the two steps together
    // make 10 per second.
    context.target->TakeDamage(context.SelfDamage() / PlayerTentacle::kStepsPerFixedStep * Time::kFixedDelta);
}

void MoveBackWithTargetState::Enter() {
    const TentacleContext& context = Context();
    IEnemyTarget* target = context.target.Get();
    const Vec3 end = context.endTransform->Position();
    moveT = 0;
    moveBackFrom = target ? target->HookablePosition() : end;
    startMoveBackDist = Length(Flat(moveBackFrom - context.StartMovePosition()));
    moveDuration = GetMoveDurationByTargetDist(end, context.moveBackWithTargetTime);
    // An empty tentacle has nothing to carry, and keeps the duration measured from its tip.
    if (!target) return;

    moveDuration *= target->HookMoveToPlayerMult();
    if (PlayerAttack* attack = Owner().Attack()) attack->LeaveTargetTo(Owner());
    target->SetParent(context.endTransform.Get());
    // Read after the reparenting, since the pull multiplies the scale that the target has under
    // the tip.
    startTargetScale = target->LocalScale();
}

void MoveBackWithTargetState::Execute() {
    const TentacleContext& context = Context();
    moveT += StepOf(moveDuration);
    const Vec3 start = context.StartMovePosition();
    // Rebuilt in each step because the player moves. Along one axis, a pull from 10 to a start at
    // 0 keeps its length of 10: once the start is at 2, the far end is 12.
    const Vec3 far = start + Normalized(moveBackFrom - start) * startMoveBackDist;
    PlaceEnd(far, start, context.moveBackWithTargetPosOverTime.Evaluate(moveT), context.moveBackWithTargetYOverTime);
    if (context.useTargetRescale && context.target) {
        context.target->SetScale(startTargetScale * context.normalizedTargetRescaleCurve.Evaluate(moveT));
    }
    if (moveT >= 1) GotoState<ReadyToUseState>();
}

void MoveBackWithTargetState::Exit() {
    TentacleContext& context = Context();
    // Must precede the exchange below, because it finds the target through the context.
    SetIsFocusedToTarget(false);
    // Forgotten first: the eat's listeners may return this tentacle to its pool, which leaves this state again.
    const TargetRef eaten = std::exchange(context.target, nullptr);
    if (!eaten) return;

    const EnemyReward reward = eaten->SetIsReleased(true);
    // The reference is tested again, as releasing the target may have emptied it. The detector
    // forgets the target before the reward is announced, so listeners no longer find it there.
    if (eaten && context.targetsDetector) context.targetsDetector->RemoveTarget(*eaten);
    if (context.lESAggregator) context.lESAggregator->Invoke(reward);
}

void MoveBackBrokeState::Enter() {
    const TentacleContext& context = Context();
    isHiden = isEndMove = false;
    // Points on the game clock, so stepping twice does not halve these waits as it does the shot
    // and the pull.
    hideTime = Time::Now() + context.moveBackBrokeHideTime;
    endMoveTime = Time::Now() + context.moveBackBrokeTime;
    DropTarget();
    context.endTransform->SetPosition(context.StartMovePosition());
    SetJointIsBroken(true);
}

void MoveBackBrokeState::Execute() {
    UpdateTentacleScretching();
    if (!isEndMove && Time::Now() >= endMoveTime) {
        isEndMove = true;
        SetJointIsBroken(false);
    }
    if (!isHiden && Time::Now() >= hideTime) {
        isHiden = true;
        SetRendererActive(false);
    }
    // Waits for both, whichever is longer. With the defaults the joint is restored after 0.15, and
    // the tentacle hides and is ready after 0.5.
    if (isEndMove && isHiden) GotoState<ReadyToUseState>();
}

void CancelAttackState::Enter() {
    // The miss drops the target as well, but finds none by then, so nothing is released twice.
    DropTarget();
    GotoState<MoveBackBrokeState>();
}

}  // namespace Tarvenhold::TentacleStates
