/*
 * Drives one leg through three states. IdleState holds the foot until it falls outside the leg's
 * circle, then MoveToState searches for a point and carries the foot there, returning to
 * IdleState. If the search fails, FindPointTimeoutState tucks the foot away and tries MoveToState
 * again after a delay. The states share the leg's context: isOnPos tells the other legs which feet
 * to avoid, and resetMoveToDelay tells the wait that a step came between.
 */
#include "model/legs/venome_states.h"

#include "engine/animation/tail_chain.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/time.h"
#include "model/legs/venom_tumor.h"

using namespace engine;

namespace Tarvenhold::VenomeStates {
namespace {

/// A waiting foot this near to its tucked position is left alone.
constexpr float kTuckedDistance = 0.1F;

}  // namespace

void BaseVenomeState::UpdateMaterial(float progress) const {
    const TentaclesSettings& settings = Settings();
    if (!settings.useMaterialFill || !Context().renderer) return;
    Context().renderer->OwnMaterial().SetFloat(Material::PropertyId(settings.moveFillName),
                                               settings.moveFillMatCurve.Evaluate(progress));
}

void BaseVenomeState::UpdateTailLengthMult(float progress) const {
    if (!Settings().useTailLengthMult) return;
    Context().tailAnimator->SetLengthMultiplier(Settings().multTailLengthOverTimeCurve.Evaluate(progress));
}

void IdleState::Enter() {
    if (!Settings().tumorPrefab) return;
    tumor =
        Oxa::ItemsPool<VenomTumor>::Instance().GetItem(Settings().tumorPrefab, Foot().Position(), Foot().Rotation());
    tumor->GetNode().SetLocalScale(tumor->GetNode().LocalScale() * Settings().TotalScale());
}

void IdleState::Execute() {
    // The centre and the radius both follow the joystick, so a change of direction can start a
    // step even before the body has moved.
    const Vec3 center = Owner().GetCircleCenter(Settings().RootPosition());
    if (Length(Flat(Foot().Position() - center)) > Owner().GetMaxDistance()) GotoState<MoveToState>();
}

void IdleState::Exit() {
    // Dispose runs this too; clearing the handle makes a second call harmless to a footprint that
    // may by then serve another foot.
    if (tumor && !tumor->IsInPool()) tumor->MarkReleased();
    tumor = nullptr;
}

void MoveToState::Enter() {
    moveT = 0;
    const std::optional<Vec3> point = TryGetStepPosition();
    if (!point) return GotoState<FindPointTimeoutState>();

    endPos = *point;
    startPos = Foot().Position();
    startRotate = Foot().Rotation();
    Context().resetMoveToDelay = true;
    // Without the lerp the foot jumps to its goal now and counts as planted for the whole step;
    // with it, only from Exit on.
    Context().isOnPos = !Settings().useLerpIKPos;
    if (!Settings().useLerpIKPos) Foot().SetPositionAndRotation(endPos, endRotate);
}

void MoveToState::Execute() {
    const TentaclesSettings& settings = Settings();
    moveT += Time::kFixedDelta / settings.moveTime;
    const float progress = settings.movePosOverTimeCurve.Evaluate(moveT);
    if (settings.useLerpIKPos) {
        const Vec3 lift = kUp * settings.moveYPosCurve.Evaluate(progress);
        Foot().SetPositionAndRotation(Lerp(startPos, endPos, progress) + lift, Lerp(startRotate, endRotate, progress));
    }
    UpdateMaterial(progress);
    UpdateTailLengthMult(progress);
    // The end goes by moveT, not by the eased progress, and nothing snaps the foot to endPos, so
    // movePosOverTimeCurve has to end at 1 for the foot to arrive.
    if (moveT >= 1) GotoState<IdleState>();
}

std::optional<Vec3> MoveToState::TryGetStepPosition() {
    const TentaclesSettings& settings = Settings();
    const Vec3 root = Flat(settings.RootPosition());
    const Vec3 moveDir = settings.MoveDirectionXZ();
    const bool isIdle = moveDir == Vec3(0);
    // While moving, each attempt draws a new random yaw and length. At rest GetStepPosition
    // returns the same centre each time.
    for (int attempt = 0; attempt < settings.maxGenerateAttempts; ++attempt) {
        const Vec3 point = KeptInBounds(root, Owner().GetStepPosition(root, moveDir));
        if (!settings.CanPlacePoint(point, isIdle)) continue;
        if (!settings.useDynamicFloorHeight) return point;
        if (const std::optional<Vec3> onFloor = OnFloor(point)) return onFloor;
    }
    return std::nullopt;
}

Vec3 MoveToState::KeptInBounds(Vec3 root, Vec3 point) {
    const TentaclesSettings& settings = Settings();
    if (settings.useStepOnWall) {
        const Vec3 from = root + kUp * Random().Range(settings.minMaxStepOnWallY.x, settings.minMaxStepOnWallY.y);
        const Vec3 across = Flat(point - root);
        if (const auto wall = Physics::Raycast(from, across, Length(across), settings.wallRaycastMask)) {
            // The quarter turn brings the foot's up axis onto the wall's normal, so that it stands
            // on the wall.
            endRotate = LookRotation(wall->normal) * Euler(90, 0, 0);
            return wall->point;
        }
    }
    if (!settings.useNavMeshBounds) return point;
    endRotate = Quat();
    // With no mesh point in range the candidate is kept as it is.
    return Navigation::NearestPoint(point, Owner().GetDistCenterOffset()).value_or(point);
}

std::optional<Vec3> MoveToState::OnFloor(Vec3 point) const {
    const TentaclesSettings& settings = Settings();
    const Vec3 overhead = settings.RootPosition() + kUp * (settings.dfStartRayOffset * settings.TotalScale());
    const auto cast = [&](Vec3 from, Vec3 direction) {
        return Physics::Raycast(from, direction, settings.DFRayLength(), settings.dynamicFloorHeightLayerMask);
    };

    const std::optional<RayHit> below = cast({point.x, overhead.y, point.z}, kDown);
    if (below) point = below->point;
    // When a miss is allowed, the point keeps the height it came with.
    if (!below && settings.dfDisallowSetIKWithoutRaycastHit) return std::nullopt;
    if (!settings.dfAdditionalRayFromAboveHead) return point;

    // The second ray runs from above the body toward the point and finds what stands between them.
    const std::optional<RayHit> onTheWay = cast(overhead, point - overhead);
    if (!onTheWay) return point;
    // At scale 1 with a threshold of 0.3, a hit 0.5 away rejects the attempt, while one 0.2 away
    // becomes the foot's point.
    const bool disagree = Distance(onTheWay->point, point) > settings.DFPointsThreshold();
    if (settings.dfUsePointsDifferentThreshold && disagree) return std::nullopt;
    return onTheWay->point;
}

void FindPointTimeoutState::Enter() {
    const Vec3 offset = Foot().Position() - Settings().waitNextPointTransform->Position();
    timeLeft = Settings().delayBetweenAttempts;
    isReqUpdate = Length(offset) > kTuckedDistance;
    // A failed retry without a step between resumes the old glide from its old offset. With a
    // glide time of 1 and a delay of 0.5, the first wait covers about half and the second the
    // rest.
    if (std::exchange(Context().resetMoveToDelay, false)) passedLerpTime = 0;
    if (passedLerpTime == 0) startPosOffsetIK = offset;
    // MoveToState's Exit sets this flag, so it is cleared here to keep a tucked foot from blocking
    // other legs or lifting the body.
    Context().isOnPos = false;
}

void FindPointTimeoutState::Execute() {
    timeLeft -= Time::kFixedDelta;
    if (isReqUpdate) Tuck();
    if (timeLeft <= 0) GotoState<MoveToState>();
}

void FindPointTimeoutState::Tuck() {
    const TentaclesSettings& settings = Settings();
    passedLerpTime += Time::kFixedDelta;
    // The fill curve is read from 0 up to waitFillCurveUsage over the wait: at 0.5, halfway
    // through, it is read at 0.25.
    UpdateMaterial(settings.waitFillCurveUsage * (1 - Clamp01(timeLeft / settings.delayBetweenAttempts)));
    const float glided = settings.useMoveToWaitLerpIK ? Clamp01(passedLerpTime / settings.useMoveToWaitLerpTime) : 1;
    // Measured from the node's present position, so the foot follows the moving body while the
    // offset shrinks: an offset of 2 is 1.5 at a quarter of the glide.
    Foot().SetPosition(settings.waitNextPointTransform->Position() + startPosOffsetIK * (1 - glided));
}

void FindPointTimeoutState::Exit() {
    if (passedLerpTime >= Settings().useMoveToWaitLerpTime) passedLerpTime = 0;
}

}  // namespace Tarvenhold::VenomeStates
