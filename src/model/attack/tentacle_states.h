#pragma once

#include "model/attack/player_tentacle.h"

namespace Tarvenhold::TentacleStates {

/// What the states of a hook tentacle have in common.
class TentacleStateBase : public Oxa::StateBase<PlayerTentacle, TentacleContext> {
public:
    void Execute() override {}
    void Exit() override {}

protected:
    /// The share of `maxMoveTime` that the distance is of the hook's reach.
    float GetMoveDurationByTargetDist(engine::Vec3 toPos, float maxMoveTime) const;
    void PlaceEnd(engine::Vec3 from, engine::Vec3 to, float progress, const engine::Curve& height) const;
    void UpdateTentacleScretching() const;
    void SetRendererActive(bool active) const;
    void SetJointIsBroken(bool broken) const;
    void SetIsFocusedToTarget(bool focused) const;
    /// Lets go without eating.
    void DropTarget() const;
};

/// Hidden at the root, waiting for a target.
class ReadyToUseState final : public TentacleStateBase {
public:
    void Enter() override;
    void Exit() override;
};

/// The shot.
class MoveToTargetState final : public TentacleStateBase {
public:
    void Enter() override;
    void Execute() override;

private:
    float moveT = 0;
    float moveDuration = 0;
};

/// The hold.
class DamageTargetState final : public TentacleStateBase {
public:
    void Enter() override;
    void Execute() override;
};

/// The pull; leaving it eats the target. Of several tentacles on one target the first to get here carries it, and the
/// others come through here empty.
class MoveBackWithTargetState final : public TentacleStateBase {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    float moveT = 0;
    float moveDuration = 0;
    engine::Vec3 startTargetScale;
    engine::Vec3 moveBackFrom;
    float startMoveBackDist = 0;
};

/// The miss.
class MoveBackBrokeState final : public TentacleStateBase {
public:
    void Enter() override;
    void Execute() override;

private:
    float hideTime = 0;
    float endMoveTime = 0;
    bool isHiden = false;
    bool isEndMove = false;
};

/// Lets go, and carries on as a miss.
class CancelAttackState final : public TentacleStateBase {
public:
    void Enter() override;
};

}  // namespace Tarvenhold::TentacleStates
