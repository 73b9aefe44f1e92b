#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Joystick;
}

namespace Tarvenhold {

/// Leans a body the way that the joystick points.
class VenomRotateByMovement final : public engine::Component {
private:
    void OnCreate() override;
    void FixedUpdate() override;

    engine::Handle<engine::ui::Joystick> joystick;

    engine::Handle<engine::Node> target;
    float maxRotAngle = 0;
    float rotateSpeed = 0;
    ENGINE_FIELDS(VenomRotateByMovement, target, maxRotAngle, rotateSpeed)
};

}  // namespace Tarvenhold
