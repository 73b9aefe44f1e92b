/*
 * Declares the enemy as three things at once: a pooled state machine, a target that tentacles can
 * focus, capture and release, and an item ticked by ExecuteSystem. The states and this class share
 * one EnemyContext, so health, movement and focus have a single copy. Init must run before each
 * life, because it resets what the previous one left behind.
 */
#pragma once

#include <memory>

#include "classic/enemies/enemy_context.h"
#include "classic/enemies/execute_system.h"
#include "model/stats/stats_layer.h"
#include "toolkit/state_machine/state_machine_poolable.h"

namespace Tarvenhold {
class VisibleControl;
}

namespace Tarvenhold::Classic {

class UIFloatingText;

/// A pooled creature that roams its spawn area until it is eaten. It stands still while no camera sees it.
class EnemyCtrl final : public Oxa::StateMachinePoolable<EnemyCtrl, EnemyContext>,
                        public IEnemyTarget,
                        public IFixedUpdatable {
public:
    /// Starts a life; the callback hears of its end.
    void Init(engine::Delegate<void(EnemyCtrl&)> onDeactivate, SpawnEnemiesArea& spawnArea);
    void OnReturnToPool();
    void OnFixedUpdate() override;
    int Lvl() const { return 0; }
    // Tells of health alone. A dead enemy can still be in use, held until SetIsReleased.
    bool IsDead() const { return myContext.health.IsDead(); }

    bool IsAlive() const override { return !IsDead(); }
    ObjectTier Tier() const override { return {}; }
    engine::Vec3 Position() const override { return GetNode().Position(); }
    engine::Vec3 LocalScale() const override { return GetNode().LocalScale(); }
    engine::Vec3 LossyScale() const override { return LocalScale(); }
    void TakeDamage(float amount) override;
    void TakeHeal(float amount) override;

    bool IsInPool() const override { return PoolableBase::IsInPool(); }
    int Life() const override { return ReturnCount(); }
    float HookMoveToPlayerMult() const override { return hookMoveToPlayerMult; }
    // Read live from the stats; Init copies it into the reward, so the player's store checks the
    // figure taken at the start of the life.
    float SizeInStore() const override { return myContext.statsComparer[StatType::SizeInStorage]; }
    // Counts distinct ids, so one tentacle that focuses twice counts once.
    int FocusedTentacles() const override { return static_cast<int>(myContext.focusedTentaclesHash.size()); }
    engine::Vec3 HookablePosition() const override { return hookablePoint->Position(); }
    void SetParent(engine::Node* parent) override { GetNode().SetParent(parent); }
    void SetPosition(engine::Vec3 position) override { GetNode().SetPosition(position); }
    void SetScale(engine::Vec3 scale) override { GetNode().SetLocalScale(scale); }
    void SetIsCaptured() override;
    // Gives the reward only for the call that eats it; other calls get an empty one.
    EnemyReward SetIsReleased(bool isEated) override;
    void SetPlayerIsFocusedToAttack(int focusedEntiryId, bool isFocused) override;
    void OnPlayerTriggered(bool isEnter, ITarget* player) override;

private:
    // Needed for every life, since OnDeactivated takes the enemy off the list.
    void OnActivated() override { AddExecuteSystem(); }
    void OnDeactivated() override;
    void InitOnce();
    void AddExecuteSystem();
    void RemoveExecuteSystem();
    void OnVisibleChange(bool visible);
    engine::Routine ResumeAnimation();
    void RefreshHpBar() const;

    // Set once per object and kept through the pool, so listeners, stats layers and states are not
    // added again.
    bool isInited = false;
    // True from Init until the return to the pool, death included.
    bool isInUse = false;
    // Mirrors the presence in ExecuteSystem; change it only through the two methods above.
    bool isInExecuteSystem = false;
    engine::Delegate<void(EnemyCtrl&)> onDeactivateAction;
    /// A pull shrinks it.
    engine::Vec3 ownScale{1};

    engine::Handle<VisibleControl> visibleControl;
    engine::Handle<UIHpBar> uiHpBarPrefab;
    engine::Handle<UIFloatingText> expLabelPrefab;
    // Anchors both the health bar and the experience label.
    engine::Handle<engine::Node> hpBarPivot;
    engine::Handle<engine::Node> hookablePoint;
    std::shared_ptr<StatsLayer> statsLayer;
    float hookMoveToPlayerMult = 1;
    // Its reqStoreSize is overwritten by each Init, whatever the content says.
    EnemyReward reward;
    EnemyContext myContext;
    ENGINE_FIELDS(EnemyCtrl, visibleControl, uiHpBarPrefab, expLabelPrefab, hpBarPivot, hookablePoint, statsLayer,
                  hookMoveToPlayerMult, reward, myContext)
};

}  // namespace Tarvenhold::Classic
