#pragma once

#include "engine/content/fields.h"
#include "model/targets/target.h"

namespace engine::ui {
class Joystick;
}
namespace Oxa::inline Events {
class LESAggregator;
}

namespace Tarvenhold {

class PlayerStore;
class PlayerTargetsDetector;
class PlayerTentacle;
class StatsComparer;
class TentacleData;

/// The player's hook tentacles: makes as many as the stats say, and sends the ready ones at the nearest targets.
/// It is a field of the player, who calls `Init`, `OnFixedUpdate` and `Dispose`.
class PlayerAttack final : public engine::Tracked {
public:
    /// Each eaten target's `EnemyReward` is raised on `lESAggregator`. The joystick may be null.
    void Init(ITarget& selfTarget, StatsComparer& statsComparer, PlayerTargetsDetector& targetsDetector,
              Oxa::LESAggregator& lESAggregator, PlayerStore& playerStore, engine::Handle<engine::ui::Joystick> pInput,
              bool isEnableMeleeAttack = true);
    void OnFixedUpdate();
    /// A pull that is under way still ends with its reward.
    void Dispose();

    /// Always true without a joystick; with one, only while its window is open.
    bool CanInitiateAttack() const;
    void SetCanInitiateAttack(bool can);
    void CancelActiveAttacks();
    /// Whether the cargo has room for this on top of all that the tentacles hold.
    bool IsEnoughCapacity(float size) const;
    static void SetTentacleTarget(PlayerTentacle& tentacle, IEnemyTarget& target);
    /// Makes `carrier` the one tentacle that holds its target, so that the target is eaten once.
    void LeaveTargetTo(const PlayerTentacle& carrier);

    /// Their order changes with every assignment.
    const std::vector<engine::Handle<PlayerTentacle>>& Tentacles() const { return tentacles; }
    /// Tentacles are never taken away; this is how many of them may attack.
    int AvailableTentaclesCount() const;
    engine::Handle<engine::Node> TentaclesRoot() const { return tentaclesRoot; }

    void SetTentacleSkin(engine::Handle<PlayerTentacle> skinPrefab);
    /// Moves the tentacles' root to where `root` is now; with none, back to its own place.
    void SetSkinTentaclesRoot(engine::Handle<engine::Node> root);
    void SetViewTentacles(std::vector<engine::Handle<TentacleData>> tentaclesList);

private:
    void OnTentaclesChanged();
    void CreateTentacle();
    void ReturnTentacles();
    void RecalculateTentacleAngle();
    void UpdateViewTentacles();
    void SetAnyTentacleReadyToUse() { reqSetTargets = true; }

    void UpdateSetTargets();
    bool HasFreeTentacle() const;
    IEnemyTarget* AttackablePartOf(IEnemyTarget& target, int maxHolders) const;
    bool CanHook(const IEnemyTarget& target) const;
    void RankTentacles(engine::Vec3 targetPosition);
    /// The key by which the tentacles are sorted for an assignment: the nearest free one first.
    static float SortTentaclesByDist(const engine::Handle<PlayerTentacle>& tentacle);
    void AssignTentacles(IEnemyTarget& target, int maxHolders);
    void UpdateRadiusVisualActive();
    void TargetsDetector_OnTargetsIncreased();

    engine::Handle<engine::ui::Joystick> pInput;
    engine::Handle<ITarget> selfTarget;
    engine::Handle<PlayerStore> playerStore;
    engine::Handle<Oxa::LESAggregator> lESAggregator;
    engine::Handle<StatsComparer> statsComparer;
    engine::Handle<PlayerTargetsDetector> targetsDetector;
    std::vector<engine::Handle<PlayerTentacle>> tentacles;
    std::vector<engine::Handle<TentacleData>> viewTentaclesList;
    mutable engine::OrderedSet<const IEnemyTarget*> tempEnemiesHash;
    /// Never cleared after `Init`: asking at every step is what retries a target behind an obstacle.
    bool reqSetTargets = false;
    bool _canInitiateAttack = true;
    bool _isEnableMeleeAttack = true;

    engine::Handle<engine::Node> tentaclesRoot;
    engine::Handle<engine::Node> originalTentaclesRoot;
    engine::Handle<PlayerTentacle> tentaclePrefab;
    ENGINE_FIELDS(PlayerAttack, tentaclesRoot, originalTentaclesRoot, tentaclePrefab)
};

}  // namespace Tarvenhold
