/*
 * Runs one pooled enemy through its lives. Init readies it and enters SetupState; the states then
 * act on the shared myContext, while TakeDamage, capture and focus calls come in from outside.
 * Ticks arrive only while it is registered with ExecuteSystem, and the visibility notice switches
 * that on and off. Death only enters DeadState: the body goes back to the pool when SetIsReleased
 * is called.
 */
#include "classic/enemies/enemy_ctrl.h"

#include "classic/enemies/enemy_states.h"
#include "classic/enemies/spawn_enemies_area.h"
#include "classic/widgets/ui_floating_text.h"
#include "classic/widgets/ui_hp_bar.h"
#include "engine/navigation/navigation_agent.h"
#include "events/local/les_aggregator.h"
#include "model/world/visible_control.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void EnemyCtrl::Init(Delegate<void(EnemyCtrl&)> onDeactivate, SpawnEnemiesArea& spawnArea) {
    onDeactivateAction = std::move(onDeactivate);
    myContext.spawnArea = &spawnArea;
    myContext.focusedTentaclesHash.clear();
    myContext.player = nullptr;
    // Comes before the scale and health lines, which read ownScale and the recalculated stats that
    // InitOnce fills on the first life.
    if (!isInited) InitOnce();

    SetScale(ownScale);
    // DeadState switched movement off at the end of the previous life.
    myContext.movement.SetActive(true);
    myContext.health.Init(myContext.statsComparer[StatType::Hp]);
    reward.reqStoreSize = SizeInStore();
    isInited = true;
    isInUse = true;
    // Goes last, since the state entered may at once read the spawn area, the stats and the
    // movement set up above.
    GotoState<SetupState>();
}

void EnemyCtrl::InitOnce() {
    ownScale = LocalScale();
    visibleControl->OnVisibleChange.Add(this, &EnemyCtrl::OnVisibleChange);
    myContext.lESAggregator = GetComponent<LESAggregator>();
    myContext.movement.Init(GetComponent<NavigationAgent>());
    myContext.statsComparer.AddLayer(statsLayer);
    myContext.statsComparer.Recalculate();
    myContext.myselfTarget = this;

    InitializeStateMachine(&myContext);
    AddState<SetupState>();
    AddState<IdleState>();
    AddState<MoveState>();
    AddState<DeadState>();
}

void EnemyCtrl::OnReturnToPool() {
    // Cleared first, so that visibility notices and further releases are ignored from here on.
    isInUse = false;
    ReturnToPool();
}

void EnemyCtrl::OnDeactivated() {
    RemoveExecuteSystem();
    myContext.ReleaseHpBar();
    onDeactivateAction(*this);
}

void EnemyCtrl::AddExecuteSystem() {
    // The flag keeps the enemy from being listed twice, which would tick it twice per step.
    if (!std::exchange(isInExecuteSystem, true)) ExecuteSystem::Add<IFixedUpdatable>(this);
}

void EnemyCtrl::RemoveExecuteSystem() {
    if (std::exchange(isInExecuteSystem, false)) ExecuteSystem::Remove<IFixedUpdatable>(this);
}

void EnemyCtrl::OnFixedUpdate() {
    // Activation registers the enemy without asking whether it is seen; an unseen one drops out
    // here on its first tick.
    if (!myContext.keepMoveOutsideCamera && !visibleControl->IsVisible()) return RemoveExecuteSystem();
    if (IsAlive()) DoUpdate();
}

void EnemyCtrl::OnVisibleChange(bool visible) {
    if (!isInUse || IsDead()) return;
    if (!visible) {
        if (!myContext.keepMoveOutsideCamera) RemoveExecuteSystem();
        // Also cancels a ResumeAnimation still waiting for its frame.
        StopAllRoutines();
        return;
    }

    AddExecuteSystem();
    const EnemyBehaviors behavior = myContext.currBehavior;
    if (behavior == EnemyBehaviors::MoveTo || behavior == EnemyBehaviors::RunAway) StartRoutine(ResumeAnimation());
}

Routine EnemyCtrl::ResumeAnimation() {
    // The animator is switched on only after the notice of visibility.
    co_await NextFrame();
    myContext.SetBehavior(myContext.currBehavior);
}

void EnemyCtrl::TakeDamage(float amount) {
    if (IsDead()) return;
    myContext.health.TakeDamage(amount);
    RefreshHpBar();
    // Passed only by the blow that kills, as later ones stop at the first check; so the label
    // shows once per life.
    if (!IsDead()) return;

    if (const auto label =
            ItemsPool<UIFloatingText>::Instance().GetItem(expLabelPrefab, hpBarPivot->Position(), Quat())) {
        label->SetText(reward.exp, false);
    }
    GotoState<DeadState>();
}

void EnemyCtrl::TakeHeal(float amount) {
    if (IsDead()) return;
    myContext.health.TakeHeal(amount);
    RefreshHpBar();
}

void EnemyCtrl::RefreshHpBar() const {
    if (myContext.hpBar) myContext.hpBar->SetHpFillValue(myContext.health.Percent());
}

void EnemyCtrl::SetIsCaptured() {
    // A second tentacle finds the bar already there and takes no other from the pool.
    if (myContext.hpBar) return;
    myContext.hpBar = ItemsPool<UIHpBar>::Instance().GetItem(uiHpBarPrefab);
    if (myContext.hpBar) myContext.hpBar->Init(hpBarPivot, reward.currencyPacks, false);
    RefreshHpBar();
}

EnemyReward EnemyCtrl::SetIsReleased(bool isEated) {
    constexpr float kFullHeal = 1 << 30;
    myContext.ReleaseHpBar();
    // However many tentacles held it, it is eaten once.
    if (!isInUse) return {};

    // Eaten or dead, it leaves the field; let go alive, it is healed and stays. A dead one that
    // was not eaten goes back too, but yields an empty reward.
    if (isEated || IsDead()) {
        OnReturnToPool();
    } else {
        TakeHeal(kFullHeal);
    }
    return isEated ? reward : EnemyReward();
}

void EnemyCtrl::SetPlayerIsFocusedToAttack(int focusedEntiryId, bool isFocused) {
    if (!isFocused) {
        myContext.focusedTentaclesHash.erase(focusedEntiryId);
        return;
    }
    myContext.focusedTentaclesHash.insert(focusedEntiryId);
    // Only the first tentacle starts the panic. With a second the count is 2, and the current run
    // goes on undisturbed.
    if (FocusedTentacles() == 1 && myContext.panicMode != EnemyPanicMode::None) GotoState<MoveState>();
}

void EnemyCtrl::OnPlayerTriggered(bool isEnter, ITarget* player) {
    // Leaving is ignored on purpose of the flight: MoveState still needs the player's position
    // after the trigger is left.
    if (isEnter) myContext.player = player;
}

}  // namespace Tarvenhold::Classic
