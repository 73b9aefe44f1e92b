/*
 * Hands one shared settings object to the legs, updates them on each physics step and then, on
 * uneven floors, moves the parent rigid body to suit the planted feet. The legs call back into
 * CanPlacePoint through the settings while they look for a step.
 */
#include "model/legs/venome_model_ctrl.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/ui/joystick.h"
#include "model/edition.h"
#include "model/legs/venome_tentacle.h"

using namespace engine;

namespace Tarvenhold {
namespace {

/// How far a body of scale 1 is carried above its feet.
constexpr float kRideHeight = 0.4F;

}  // namespace

void VenomeModelCtrl::Start() {
    if (autoInitInStart) Init();
}

void VenomeModelCtrl::Init() {
    if (isInited) return;
    tentacleSettings.rootTransform = &GetNode();
    tentacleSettings.CanPlacePoint = {this, &VenomeModelCtrl::CanPlacePoint};
    tentacleSettings.joystick = FindJoystick();
    // The legs start in MoveToState, whose search uses the root, delegate and joystick, so those
    // are filled in first.
    for (const Handle<VenomeTentacle>& leg : tentacles) leg->Init(tentacleSettings);
    parentRigidbody = GetNode().GetComponentInParent<RigidBody>();
    isInited = true;
}

void VenomeModelCtrl::OnDestroy() {
    for (const Handle<VenomeTentacle>& leg : tentacles) {
        if (leg) leg->Dispose();
    }
}

bool VenomeModelCtrl::CanPlacePoint(Vec3 wPos, bool isIdle) const {
    const float radius = isIdle ? tentacleSettings.AvoidTentacleRadiusIdle() : tentacleSettings.AvoidTentacleRadius();
    return std::ranges::none_of(tentacles, [&](const Handle<VenomeTentacle>& leg) {
        // A searching leg's own old foot counts too while it is still marked as planted. Height is
        // ignored.
        return leg->IsPlanted() && Length(Flat(leg->FootPosition() - wPos)) <= radius;
    });
}

void VenomeModelCtrl::FixedUpdate() {
    if (!isInited) return;
    for (const Handle<VenomeTentacle>& leg : tentacles) leg->DoUpdate();
    if (tentacleSettings.useDynamicFloorHeight && parentRigidbody) UpdateBodyHeight();
}

void VenomeModelCtrl::UpdateBodyHeight() {
    float highest = 0;
    float sum = 0;
    for (const Handle<VenomeTentacle>& leg : tentacles) {
        if (!leg->IsPlanted()) continue;
        highest = std::max(highest, leg->FootPosition().y);
        sum += leg->FootPosition().y;
    }
    // Lifted feet count as 0, so the body dips as it strides.
    const float average = sum != 0 ? sum / static_cast<float>(tentacles.size()) : 0;
    // With feet at 1, 1, 1 and one lifted, the average is 0.75 and the highest 1; a factor of 0.5
    // at scale 1 gives 0.4 + 0.875 = 1.275.
    const float goal =
        kRideHeight * tentacleSettings.TotalScale() + Lerp(average, highest, tentacleSettings.dfUseLerpYFromAvgToMaxY);

    Vec3 position = parentRigidbody->Position();
    position.y = Lerp(position.y, goal, tentacleSettings.dfLerpBodyPercent);
    parentRigidbody->SetPosition(position);
}

}  // namespace Tarvenhold
