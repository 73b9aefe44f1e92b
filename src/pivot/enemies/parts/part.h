#pragma once

#include "engine/content/fields.h"
#include "engine/core/ordered_map.h"
#include "model/stats/health.h"
#include "model/targets/target_parts.h"
#include "pivot/enemies/actor_bar.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace Tarvenhold::Pivot {

class ITargetPartDetachedVisual;

/// A piece of a big body that is torn off and eaten by itself. It is a field of the body's add-on, and ends with it.
class Part final : public engine::Tracked, public ITargetPart {
public:
    void Initialize(IMultiplePartsTarget& root, engine::Handle<ActorWorldUI> barPrefab, const EnemyReward& share);
    /// Makes it whole and attached again.
    void ResetState();

    IMultiplePartsTarget* RootTarget() const override { return m_rootTarget.Get(); }

    bool IsAlive() const override { return !m_health.IsDead(); }
    ObjectTier Tier() const override { return Owner().Tier(); }
    engine::Vec3 Position() const override;
    engine::Vec3 LocalScale() const override;
    engine::Vec3 LossyScale() const override;
    void TakeDamage(float amount) override;
    void TakeHeal(float amount) override;

    bool IsInPool() const override { return false; }
    int Life() const override { return Owner().Life(); }
    float HookMoveToPlayerMult() const override { return 1; }
    float SizeInStore() const override { return 0; }
    int FocusedTentacles() const override { return static_cast<int>(m_focusedEntities.size()); }
    engine::Vec3 HookablePosition() const override { return Position(); }
    /// What is carried is a copy, while the part's own renderer is off.
    void SetParent(engine::Node* parent) override;
    void SetPosition(engine::Vec3 position) override;
    void SetScale(engine::Vec3 scale) override;
    void SetIsCaptured() override {}
    /// Gives its share whether it was eaten or not.
    EnemyReward SetIsReleased(bool isEated) override;
    void SetPlayerIsFocusedToAttack(int id, bool isFocused) override;
    void OnPlayerTriggered(bool, ITarget*) override {}

private:
    IEnemyTarget& Owner() const { return *m_rootTarget->OwnerTarget(); }
    /// Null while there is no copy.
    engine::Node* DetachedNode() const;
    /// The copy's object, or else the renderer's.
    const engine::Node& ShownNode() const;
    void CreateDeatachedVisual();
    void ReturnDetachedVisual();

    engine::OrderedSet<int> m_focusedEntities;
    Health m_health;
    engine::Handle<ITargetPartDetachedVisual> m_detachedVisual;
    engine::Handle<IMultiplePartsTarget> m_rootTarget;
    EnemyReward m_reward;
    engine::Handle<ActorWorldUI> m_statusBarPrefab;
    ActorBar m_statusBar;

    engine::Handle<engine::Renderer> m_renderer;
    /// Optional.
    engine::Handle<engine::Collider> collider;
    float hp = 1;
    bool rageTrigger = false;
    ENGINE_FIELDS(Part, m_renderer, collider, hp, rageTrigger)
};

}  // namespace Tarvenhold::Pivot
