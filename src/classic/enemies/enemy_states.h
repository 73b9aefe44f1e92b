#pragma once

#include "classic/enemies/enemy_ctrl.h"

namespace Tarvenhold::Classic {

/// What the states of an enemy have in common.
class BaseEnemyState : public Oxa::StateBase<EnemyCtrl, EnemyContext> {
public:
    void Execute() override {}
    void Exit() override {}

protected:
    /// With equal chances.
    void IdleOrMove();
};

class SetupState final : public BaseEnemyState {
public:
    void Enter() override { IdleOrMove(); }
};

class IdleState final : public BaseEnemyState {
public:
    void Enter() override;
    void Execute() override;

private:
    float timeLeft = 0;
};

/// Strolls, hurries or flees to one point. It gives up a little after its planned time.
class MoveState final : public BaseEnemyState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    static constexpr float maxMoveOvertime = 0.5F;

    void SetMovementPoint(bool isPanic);
    engine::Vec3 GetNextMovePoint();
    engine::Vec3 GetFlightPoint();

    float currTime = 0;
    float endStateTime = 0;
    float endStateOverTime = 0;
    bool isRunAway = false;
    bool endPointSaved = false;
    engine::Vec3 savedEndPoint;
    int waypointIndex = 0;
};

class DeadState final : public BaseEnemyState {
public:
    void Enter() override;
};

}  // namespace Tarvenhold::Classic
