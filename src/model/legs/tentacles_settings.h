#pragma once

#include "engine/content/fields.h"
#include "engine/core/delegate.h"
#include "engine/scene/layer.h"

namespace engine {
class Node;
namespace ui {
class Joystick;
}
}  // namespace engine

namespace Tarvenhold {

class VenomTumor;

/// How all the legs of one body step. Distances are for a body of scale 1.
struct TentaclesSettings final : engine::Tracked {
    /// What distances are multiplied by.
    float TotalScale() const;
    float AvoidTentacleRadius() const { return avoidTentacleRadius * TotalScale(); }
    float AvoidTentacleRadiusIdle() const { return avoidTentacleRadiusIdle * TotalScale(); }
    float DFRayLength() const { return dfRayLength * TotalScale(); }
    float DFPointsThreshold() const { return dfPointsThreshold * TotalScale(); }
    engine::Vec3 RootPosition() const;
    /// The joystick's direction on the ground: of length 1, or zero.
    engine::Vec3 MoveDirectionXZ() const;

    engine::Handle<engine::Node> rootTransform;
    engine::Delegate<bool(engine::Vec3 point, bool isIdle)> CanPlacePoint;
    engine::Handle<engine::ui::Joystick> joystick;

    /// The footprint.
    engine::Handle<VenomTumor> tumorPrefab;
    /// Where a foot with nowhere to go is tucked.
    engine::Handle<engine::Node> waitNextPointTransform;

    // Choosing a point.
    int maxGenerateAttempts = 1;
    /// How far a new point keeps from the planted feet.
    float avoidTentacleRadius = 0;
    float avoidTentacleRadiusIdle = 0;
    /// Factors, from a leg that points against the move at 0 to one that points along it at 1.
    engine::Curve maxDistPercentByMoveDir;
    engine::Curve distOffsetPercentByMoveDir;
    /// The shortest step, which is not scaled, and the longest.
    engine::Vec2 minMaxDistance;
    float distOffsetFromCenter = 0;
    /// The most that a step strays from the move's direction.
    float angle = 0;
    bool useNavMeshBounds = false;
    bool useStepOnWall = false;
    engine::LayerMask wallRaycastMask;
    engine::Vec2 minMaxStepOnWallY;
    bool useDynamicScale = false;
    engine::Handle<engine::Node> dynamicScaleRoot;
    float scaleMult = 1;

    // Uneven floors: rays put the feet down, and the feet lift the physics body. Without it the floor is at y = 0.
    bool useDynamicFloorHeight = false;
    engine::LayerMask dynamicFloorHeightLayerMask;
    /// The body's height, from the feet's average at 0 to the highest foot at 1.
    float dfUseLerpYFromAvgToMaxY = 0;
    float dfLerpBodyPercent = 0.1F;
    float dfStartRayOffset = 0;
    float dfRayLength = 100;
    bool dfDisallowSetIKWithoutRaycastHit = false;
    bool dfAdditionalRayFromAboveHead = false;
    bool dfUsePointsDifferentThreshold = false;
    float dfPointsThreshold = 0;

    // Waiting.
    float delayBetweenAttempts = 0.5F;
    float waitFillCurveUsage = 0.5F;
    bool useMoveToWaitLerpIK = false;
    float useMoveToWaitLerpTime = 0;

    // Stepping. All curves but the first go by the step's progress.
    float moveTime = 0;
    engine::Curve movePosOverTimeCurve;
    bool useLerpIKPos = false;
    engine::Curve moveYPosCurve;
    bool useMaterialFill = false;
    std::string moveFillName = "_Fill";
    engine::Curve moveFillMatCurve;
    bool useTailLengthMult = false;
    engine::Curve multTailLengthOverTimeCurve;

    ENGINE_FIELDS(TentaclesSettings, tumorPrefab, waitNextPointTransform, maxGenerateAttempts, avoidTentacleRadius,
                  avoidTentacleRadiusIdle, maxDistPercentByMoveDir, distOffsetPercentByMoveDir, minMaxDistance,
                  distOffsetFromCenter, angle, useNavMeshBounds, useStepOnWall, wallRaycastMask, minMaxStepOnWallY,
                  useDynamicScale, dynamicScaleRoot, scaleMult, useDynamicFloorHeight, dynamicFloorHeightLayerMask,
                  dfUseLerpYFromAvgToMaxY, dfLerpBodyPercent, dfStartRayOffset, dfRayLength,
                  dfDisallowSetIKWithoutRaycastHit, dfAdditionalRayFromAboveHead, dfUsePointsDifferentThreshold,
                  dfPointsThreshold, delayBetweenAttempts, waitFillCurveUsage, useMoveToWaitLerpIK,
                  useMoveToWaitLerpTime, moveTime, movePosOverTimeCurve, useLerpIKPos, moveYPosCurve, useMaterialFill,
                  moveFillName, moveFillMatCurve, useTailLengthMult, multTailLengthOverTimeCurve)
};

/// A joystick's direction on the ground: of length 1, or zero while it rests or is missing.
engine::Vec3 GroundDirection(const engine::ui::Joystick* joystick);

}  // namespace Tarvenhold
