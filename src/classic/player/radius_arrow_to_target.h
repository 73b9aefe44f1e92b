#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"

namespace engine {
class WorldText;
}
namespace Tarvenhold {
class PlayerTargetsDetector;
}

namespace Tarvenhold::Classic {

/// An arrow on the rim of the attack radius that points at something far away, with the distance to it.
class RadiusArrowToTarget final : public engine::Component {
private:
    void OnCreate() override;
    void FixedUpdate() override;
    /// All arrows share the texts: the first to ask for a distance decides its postfix.
    const std::string& TextOf(int metres) const;

    engine::Quat textRotate;

    engine::Handle<PlayerTargetsDetector> targetsDetector;
    engine::Handle<engine::WorldText> text;
    engine::Handle<engine::Node> arrowTransform;
    engine::Handle<engine::Node> targetTransform;
    std::string textPostfix = "M.";
    float addtionalRadius = 0;
    float hideDistance = 0;
    ENGINE_FIELDS(RadiusArrowToTarget, targetsDetector, text, arrowTransform, targetTransform, textPostfix,
                  addtionalRadius, hideDistance)
};

}  // namespace Tarvenhold::Classic
