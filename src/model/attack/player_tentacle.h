#pragma once

#include "model/attack/tentacle_context.h"
#include "toolkit/state_machine/state_machine_poolable.h"

namespace Tarvenhold {

class PlayerAttack;

/// A hook tentacle: shoots at a target, damages it while it holds on, and pulls it in when it dies.
class PlayerTentacle final : public Oxa::StateMachinePoolable<PlayerTentacle, TentacleContext> {
public:
    /// How the main tentacle has spent its time. They run at twice the real rate.
    struct Timers {
        /// Holds that ended in a kill.
        float DamageTargetStateTime = 0;
        float OtherStatesTime = 0;
        /// The hold that is going on.
        float CurrentDamageSessionTime = 0;
    };

    /// The attack steps a tentacle and so does the engine; damage and timers allow for it.
    static constexpr float kStepsPerFixedStep = 2;

    static Timers& SharedTimers();
    static void ResetTimers() { SharedTimers() = {}; }

    void Init(engine::Node& rootTransform, PlayerTargetsDetector& targetsDetector, StatsComparer& playerStats,
              Oxa::LESAggregator& lESAggregator, engine::Action onReadyToUse);
    void InitMain() { _isMain = true; }
    void InitAttack(PlayerAttack& attack);
    void SetViewData(engine::Handle<TentacleData> tentacleData) { context.tentacleViewData = tentacleData; }
    void SetRotateAngle(float yAngle);

    bool IsReadyToUse() const;
    engine::Vec3 Position() const { return context.checkDistanceTransform->Position(); }
    IEnemyTarget* Target() const { return context.target.Get(); }
    PlayerAttack* Attack() const { return _attack.Get(); }

    /// Ignored unless it is ready.
    void SetTarget(IEnemyTarget& target);
    /// Lets go of a living target. One that is being pulled in is never let go.
    void TryCancelAttack();
    /// Leaves the target to another tentacle, and comes back beside it.
    void ReelInEmpty();
    void FixedStep();

    /// The attack's ranking key.
    float sqrtMagnitudeToTargetHash = 0;

private:
    void FixedUpdate() override { FixedStep(); }
    void OnDeactivated() override;
    void StateTimeTracking() const;
    void CheckStateChange();

    engine::Handle<PlayerAttack> _attack;
    bool isInited = false;
    bool _wasInDamageState = false;
    bool _isMain = false;

    TentacleContext context;
    ENGINE_FIELDS(PlayerTentacle, context)
};

}  // namespace Tarvenhold
