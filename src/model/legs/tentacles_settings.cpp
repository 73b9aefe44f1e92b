/*
 * Derives the scale, root position and ground direction that the legs' distances and steps are
 * computed from.
 */
#include "model/legs/tentacles_settings.h"

#include "engine/ui/joystick.h"

using namespace engine;

namespace Tarvenhold {

float TentaclesSettings::TotalScale() const {
    // Only the root's height counts: world scale y 2 with scaleMult 0.5 gives 1.
    return useDynamicScale ? dynamicScaleRoot->WorldScale().y * scaleMult : 1;
}

Vec3 TentaclesSettings::RootPosition() const {
    return rootTransform->Position();
}

Vec3 TentaclesSettings::MoveDirectionXZ() const {
    return GroundDirection(joystick.Get());
}

Vec3 GroundDirection(const ui::Joystick* joystick) {
    const Vec2 direction = joystick ? Normalized(joystick->Direction()) : Vec2();
    return {direction.x, 0, direction.y};
}

}  // namespace Tarvenhold
