#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "model/stats/health.h"
#include "model/stats/health_regeneration.h"
#include "model/stats/stats_comparer.h"
#include "model/targets/target_parts.h"
#include "pivot/enemies/actor_bar.h"
#include "pivot/enemies/enemy_context.h"
#include "pivot/enemies/enemy_movement.h"
#include "pivot/level/stage_object_base.h"
#include "toolkit/state_machine/state_machine_class.h"

namespace engine {
class Collider;
class SpringBones;
}  // namespace engine
namespace Oxa::inline TransformControlComponent {
class TransformControlOptimized;
}

namespace Tarvenhold::Pivot {

class GUIDComponent;
class MultiPartsAddonComponent;

/// Anything on a stage that the player can eat, from a seed to a hunter. It acts only while it is in view.
class StageEdibleObject final : public StageObjectBase<StageEdibleObject>,
                                public IEnemyTarget,
                                public IMultiplePartsTarget {
public:
    using ReturnCallback = engine::Delegate<void(StageEdibleObject&)>;

    /// After `InitStageObj`. The callback is called once, however this life ends.
    void InitBySpawner(ReturnCallback callback);
    /// For this life only.
    void AddKeyItem(KeyItem item);
    /// Whether being eaten asks for a successor.
    bool CanRespawn() const { return canRespawn; }
    void SetCanRespawn(bool value) { canRespawn = value; }
    void RestoreHealth();

    /// These work on a template too. The reward is the whole of it, the shares of any parts included.
    const EnemyReward& Reward() const { return reward; }
    float RewardExp() const { return reward.exp; }
    float InitialHp() const { return statsLayer->GetInitialStat(StatType::Hp); }
    const std::string& PrefabGUID() const;
    bool HasMultiPartsAddon() const;
    std::optional<StatsLayer::StatData> FirstStatReward() const;
    bool IsAttacker() const { return useAttack; }
    /// How near the player may come before this goes for it; 0 while it hunts nothing (dead, held, or no hunter).
    float HuntingReach() const;

    /// Always false without `IsLog`.
    bool IsContainsStatReward() const { return isContainsStatReward; }
    bool IsPlayerInRange() const { return _isPlayerInRange; }

    bool IsAlive() const override { return !health.IsDead() && !IsInDespawnProcess(); }
    ObjectTier Tier() const override { return StageObject::Tier(); }
    engine::Vec3 Position() const override;
    engine::Vec3 LocalScale() const override;
    engine::Vec3 LossyScale() const override;
    void TakeDamage(float amount) override;
    void TakeHeal(float amount) override { health.TakeHeal(amount); }

    bool IsInPool() const override { return StageObject::IsInPool(); }
    int Life() const override { return ReturnCount(); }
    float HookMoveToPlayerMult() const override { return hookMoveToPlayerMult; }
    float SizeInStore() const override { return statsComparer[StatType::SizeInStorage]; }
    int FocusedTentacles() const override { return static_cast<int>(focusedTentaclesHash.size()); }
    engine::Vec3 HookablePosition() const override;
    void SetParent(engine::Node* parent) override;
    void SetPosition(engine::Vec3 position) override;
    void SetScale(engine::Vec3 scale) override;
    void SetIsCaptured() override;
    EnemyReward SetIsReleased(bool isEated) override;
    void SetPlayerIsFocusedToAttack(int id, bool isFocused) override;
    void OnPlayerTriggered(bool isEnter, ITarget* player) override;

    IEnemyTarget* OwnerTarget() override { return this; }
    /// Itself, when it has no living parts.
    PartData GetPart(engine::Vec3 requesterWPos, float maxDistance, int maxFocusedTargets) override;
    void ResetPartsState() override;

    /// The last thing that a death does. The dead body stays until its eater releases it.
    engine::Event<> OnDeadEvent;

private:
    void OnCreated() override;
    void OnInit() override;
    void OnDeactivated() override;
    void FixedUpdate() override;
    bool EnableRotateOnInitByCode() const override { return true; }

    void CreateBehaviour();
    void ScaleReward();
    void DropAssignedKeyItems();
    EnemyReward RootReward() const;

    void SetUpdatesActive(bool visible);
    void OnUpdate();
    void CheckAttack();
    void OnDead();
    void OnReturnToPool();
    void NotifySpawner();

    void SetIsPlayerInRange(bool inRange);
    void SetSolid(bool solid);
    void Health_OnHpChanged();
    void RestoreFxAnchorScale() const;
    void RefreshBones() const;
    void AlignShadowToGround() const;

    Health health;
    StatsComparer statsComparer;
    std::optional<HealthRegeneration> healthRegeneration;
    /// What the body itself gives.
    EnemyReward m_actualRootReward;
    std::size_t assignedKeyItems = 0;
    engine::OrderedSet<int> focusedTentaclesHash;
    ReturnCallback onReturnToPoolCallback;
    engine::Handle<MultiPartsAddonComponent> m_multiPartsAddon;
    ActorBar bar;
    std::vector<engine::Handle<engine::Collider>> modelColliders;
    std::vector<engine::Handle<engine::SpringBones>> bonesList;
    engine::Vec3 fxAnchorLossyScale;
    bool canRespawn = false;
    bool isContainsStatReward = false;
    bool isEaten = false;
    bool _isInitialized = false;
    bool _isPlayerInRange = false;
    bool _isCaptured = false;

    /// Optional, as are the shadow and the anchor.
    engine::Handle<ActorWorldUI> actorWorldUIPrefab;
    engine::Handle<Oxa::TransformControlOptimized> shadowTransformControl;
    /// Keeps its size however the object is squeezed while it is eaten.
    engine::Handle<engine::Node> fxAnchor;
    engine::Handle<Oxa::LESAggregator> lESAggregator;
    engine::Handle<Pivot::GUIDComponent> GUIDComponent;
    engine::Handle<engine::Node> hpBarPivot;
    engine::Handle<engine::Node> hookablePoint;
    /// Its own colliders are switched off while the object is carried.
    engine::Handle<engine::Node> modelTransform;
    engine::Handle<engine::RigidBody> rb;
    float hookMoveToPlayerMult = 1;
    engine::LayerMask groundLayerMask;
    std::shared_ptr<StatsLayer> statsLayer = std::make_shared<StatsLayer>();
    bool useMovement = false;
    EnemyMovement movement;
    EnemySettings settings;
    bool useAttack = false;
    EnemyAttackSettings attackSettings;
    std::string onDeadSoundKey;
    EnemyBehaviorMode CurrentBehaviorMode = EnemyBehaviorMode::Base;
    /// The body's share, when it has parts.
    RewardSplit rewardSplit;
    EnemyReward reward;
    bool rageTrigger = false;
    /// Has the planner list it among the carriers of stat rewards, if it is one.
    bool IsLog = false;
    ENGINE_FIELDS(StageEdibleObject, actorWorldUIPrefab, shadowTransformControl, fxAnchor, lESAggregator, GUIDComponent,
                  hpBarPivot, hookablePoint, modelTransform, rb, hookMoveToPlayerMult, groundLayerMask, statsLayer,
                  useMovement, movement, settings, useAttack, attackSettings, onDeadSoundKey, CurrentBehaviorMode,
                  rewardSplit, reward, rageTrigger, IsLog)

    EnemyContext myContext{*this, movement, settings, attackSettings};
    Oxa::StateMachineClass<StageEdibleObject, EnemyContext> stateMachine{this, &myContext};
};

}  // namespace Tarvenhold::Pivot
