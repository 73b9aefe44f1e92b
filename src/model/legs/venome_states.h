#pragma once

#include <optional>

#include "model/legs/tentacles_settings.h"
#include "model/legs/venome_tentacle.h"

namespace Tarvenhold::VenomeStates {

/// What the states of a leg have in common.
class BaseVenomeState : public Oxa::StateBase<VenomeTentacle, VenomeTentacleContext> {
protected:
    const TentaclesSettings& Settings() const { return *Context().settings; }
    engine::Node& Foot() const { return *Context().ik; }
    void UpdateMaterial(float progress) const;
    void UpdateTailLengthMult(float progress) const;
};

/// The foot is planted on its footprint.
class IdleState final : public BaseVenomeState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void Dispose() override { Exit(); }

private:
    engine::Handle<VenomTumor> tumor;
};

/// A step.
class MoveToState final : public BaseVenomeState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override { Context().isOnPos = true; }

private:
    std::optional<engine::Vec3> TryGetStepPosition();
    /// The point moved onto a wall in its way, or else onto the navigation mesh.
    engine::Vec3 KeptInBounds(engine::Vec3 root, engine::Vec3 point);
    std::optional<engine::Vec3> OnFloor(engine::Vec3 point) const;

    engine::Vec3 startPos;
    engine::Vec3 endPos;
    engine::Quat startRotate;
    engine::Quat endRotate;
    float moveT = 0;
};

/// No point was found: the foot is tucked away until the next search.
class FindPointTimeoutState final : public BaseVenomeState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    void Tuck();

    float timeLeft = 0;
    bool isReqUpdate = false;
    /// Not 0 while a glide from an earlier wait is unfinished.
    float passedLerpTime = 0;
    engine::Vec3 startPosOffsetIK;
};

}  // namespace Tarvenhold::VenomeStates
