/*
 * Owns one leg's state machine and does the geometry its states ask for. A circle lies beside the
 * body in the leg's own direction; its offset and radius vary with how well that direction matches
 * the move. IdleState tests the foot against this circle, and MoveToState takes its candidate
 * points from it.
 */
#include "model/legs/venome_tentacle.h"

#include "engine/animation/tail_chain.h"
#include "engine/math/random.h"
#include "model/legs/venome_states.h"

using namespace engine;

namespace Tarvenhold {

void VenomeTentacleContext::Init(TentaclesSettings& bodySettings) {
    settings = &bodySettings;
    ik->SetParent(nullptr);
    InitTailLens = tailAnimator->LengthMultiplier();
}

void VenomeTentacle::Init(TentaclesSettings& settings) {
    context.Init(settings);
    stateMachine.AddState<VenomeStates::IdleState>();
    stateMachine.AddState<VenomeStates::MoveToState>();
    stateMachine.AddState<VenomeStates::FindPointTimeoutState>();
    stateMachine.GotoState<VenomeStates::MoveToState>();
}

void VenomeTentacle::Dispose() {
    stateMachine.Dispose();
    // Init took the foot out of the body's hierarchy, so it would outlive the leg. The states go
    // first because IdleState's release still belongs to a living foot.
    if (context.ik) context.ik->Destroy();
}

Vec3 VenomeTentacle::GetDirToCircleCenter() const {
    return AngleAxis(context.startAngleY, kUp) * kForward;
}

float VenomeTentacle::FactorByMoveDir(const Curve& curve) const {
    const Vec3 moveDir = context.settings->MoveDirectionXZ();
    if (moveDir == Vec3(0)) return 1;
    // Maps the dot product from -1..1 to 0..1: a leg at right angles to the move reads the curve
    // at 0.5.
    return curve.Evaluate((Clamp(Dot(GetDirToCircleCenter(), moveDir), -1, 1) + 1) * 0.5F);
}

float VenomeTentacle::GetMaxDistance() const {
    const TentaclesSettings& settings = *context.settings;
    return settings.minMaxDistance.y * FactorByMoveDir(settings.maxDistPercentByMoveDir) * settings.TotalScale();
}

float VenomeTentacle::GetDistCenterOffset() const {
    const TentaclesSettings& settings = *context.settings;
    return settings.distOffsetFromCenter * FactorByMoveDir(settings.distOffsetPercentByMoveDir) * settings.TotalScale();
}

Vec3 VenomeTentacle::GetCircleCenter(Vec3 rootCenter) const {
    return rootCenter + GetDirToCircleCenter() * GetDistCenterOffset();
}

Vec3 VenomeTentacle::GetPointInsideCircle(Vec3 center, Vec3 moveDir) const {
    if (moveDir == Vec3(0)) return center;
    const TentaclesSettings& settings = *context.settings;
    const float yaw = Random().Range(-settings.angle, settings.angle);
    // The upper limit is the radius that IdleState tests, so a point drawn below it does not call
    // for another step at once.
    const float length = Random().Range(settings.minMaxDistance.x, GetMaxDistance());
    return center + AngleAxis(yaw, kUp) * moveDir * length;
}

Vec3 VenomeTentacle::GetStepPosition(Vec3 rootCenter, Vec3 moveDir) const {
    return GetPointInsideCircle(GetCircleCenter(rootCenter), moveDir);
}

}  // namespace Tarvenhold
