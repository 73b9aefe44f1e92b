#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/math/curve.h"
#include "model/targets/target.h"

namespace Oxa::inline Events {
class LESAggregator;
}
namespace Tarvenhold {
class PlayerAttack;
class PlayerTargetsDetector;
}  // namespace Tarvenhold

namespace Tarvenhold::Pivot {

/// Swallows whatever of a lower tier the player's body touches.
class PlayerMeleeAttack {
public:
    /// Each reward is raised on `hub`, with its experience and money divided by `meleeAttackDivider`.
    void Init(ITarget& self, engine::Handle<engine::Node> mouth, Oxa::LESAggregator& hub,
              PlayerTargetsDetector& rangeDetector, PlayerAttack& attack, float meleeAttackDivider = 1);
    void AttachTrigger(engine::Handle<PlayerTargetsDetector> meleeEnemiesTrigger);
    void OnFixedUpdate();

private:
    /// A target on its way into the mouth.
    struct EnemyData {
        /// Not a `TargetRef`: one that goes back to its pool on the way still pays.
        engine::Handle<IEnemyTarget> enemyTarget;
        int life = 0;
        float startDist = 0;
        float startY = 0;
        float t = 0;
    };

    void CheckCollides();
    bool CanSwallow(const IEnemyTarget& target) const;
    void PlayEnemyEat(IEnemyTarget& target);
    void AnimateEnemies(float deltaTime);
    void MoveEnemy(const EnemyData& entry) const;
    void ReleaseEnemy(IEnemyTarget& target) const;

    engine::Handle<ITarget> selfTarget;
    engine::Handle<engine::Node> endPointTransform;
    engine::Handle<PlayerAttack> playerAttack;
    engine::Handle<Oxa::LESAggregator> lESAggregator;
    engine::Handle<PlayerTargetsDetector> targetsDetector;
    engine::Handle<PlayerTargetsDetector> meleeTargetsDetector;
    std::vector<EnemyData> enemiesList;
    float _meleeAttackDivider = 1;

    float eatEnemyDuration = 0.6F;
    /// The share of the distance that is left, by the share of the time.
    engine::Curve eatDistCurve;
    ENGINE_FIELDS(PlayerMeleeAttack, eatEnemyDuration, eatDistCurve)
};

}  // namespace Tarvenhold::Pivot
