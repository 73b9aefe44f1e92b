#pragma once

#include "engine/core/delegate.h"
#include "model/targets/target.h"

namespace engine {
class SkinnedMeshRenderer;
class TailChain;
}  // namespace engine
namespace Oxa::inline Events {
class LESAggregator;
}

namespace Tarvenhold {

class FixedJointLinker;
class PlayerTargetsDetector;
class StatsComparer;
class TentacleData;

/// A hook tentacle's rig, tuning and target, which its states share.
/// A tentacle steps twice in each fixed step, so a shot and a pull take half the times written here.
struct TentacleContext {
    void Init(PlayerTargetsDetector& detector, StatsComparer& stats, Oxa::LESAggregator& hub);

    bool HasTarget() const { return static_cast<bool>(target); }
    bool IsTargetInRange() const;
    bool IsTargetDead() const { return target && !target->IsAlive(); }
    float DistanceToRootXZ() const;
    float DistanceToTargetXZ() const;
    /// The detector's own radius, unscaled.
    float MaxHookDistance() const;
    float SelfDamage() const;
    engine::Vec3 StartMovePosition() const;

    engine::Handle<PlayerTargetsDetector> targetsDetector;
    engine::Handle<StatsComparer> playerStats;
    engine::Handle<Oxa::LESAggregator> lESAggregator;
    TargetRef target;
    engine::Handle<engine::Node> rootTransform;
    std::vector<engine::Vec3> boneDefaultLocalScale;
    engine::Action OnReadyToUse;
    engine::Handle<TentacleData> tentacleViewData;

    /// Optional.
    engine::Handle<engine::TailChain> tailAnimator;
    engine::Handle<engine::SkinnedMeshRenderer> meshRenderer;
    /// Optional: broken for a moment after a miss, so that the tip falls slack.
    engine::Handle<FixedJointLinker> endFixedJoint;
    /// The states move this; a pulled target rides on it.
    engine::Handle<engine::Node> endTransform;
    engine::Handle<engine::Node> startTransform;
    /// Counts as the tentacle's position.
    engine::Handle<engine::Node> checkDistanceTransform;
    std::vector<engine::Handle<engine::Node>> bonesStartToEndList;

    /// These two are for a target at the full hook distance.
    float moveToTargetTime = 1;
    float moveBackWithTargetTime = 0.15F;
    /// Game time after a miss until the joint is restored, and until the tentacle hides.
    float moveBackBrokeTime = 0.15F;
    float moveBackBrokeHideTime = 0.5F;
    /// For the shot and for the pull: progress by time, then height by progress.
    engine::Curve moveToTargetPosOverTime;
    engine::Curve moveToYOverTime;
    engine::Curve moveBackWithTargetPosOverTime;
    engine::Curve moveBackWithTargetYOverTime;

    /// For nested bones: keeps each from inheriting the stretch of those before it.
    bool useRigStretch = false;
    engine::Vec3 axesStretchMult{1};
    engine::Curve ta2LengthMultOverDistCurve;
    /// The weight of the stretch, from the first bone at 0 to the last at 1.
    engine::Curve stretchingCurve;
    engine::Curve stretchPowerOverDistanceCurve;
    bool useTargetRescale = false;
    engine::Curve normalizedTargetRescaleCurve;
    ENGINE_FIELDS(TentacleContext, tailAnimator, meshRenderer, endFixedJoint, endTransform, startTransform,
                  checkDistanceTransform, bonesStartToEndList, moveToTargetTime, moveBackWithTargetTime,
                  moveBackBrokeTime, moveBackBrokeHideTime, moveToTargetPosOverTime, moveToYOverTime,
                  moveBackWithTargetPosOverTime, moveBackWithTargetYOverTime, useRigStretch, axesStretchMult,
                  ta2LengthMultOverDistCurve, stretchingCurve, stretchPowerOverDistanceCurve, useTargetRescale,
                  normalizedTargetRescaleCurve)
};

}  // namespace Tarvenhold
