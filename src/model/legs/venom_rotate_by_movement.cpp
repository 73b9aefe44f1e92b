/*
 * Turns the target a little toward the joystick's lean on every physics step.
 */
#include "model/legs/venom_rotate_by_movement.h"

#include "engine/scene/time.h"
#include "engine/ui/joystick.h"
#include "model/edition.h"
#include "model/legs/tentacles_settings.h"

using namespace engine;

namespace Tarvenhold {

void VenomRotateByMovement::OnCreate() {
    joystick = FindJoystick();
}

void VenomRotateByMovement::FixedUpdate() {
    // With maxRotAngle 10, a stick along z gives Euler(10, 0, 0); at rest the goal is upright.
    const Quat goal = Euler(maxRotAngle * Cross(kUp, GroundDirection(joystick.Get())));
    target->SetRotation(Slerp(target->Rotation(), goal, rotateSpeed * Time::kFixedDelta));
}

}  // namespace Tarvenhold
