#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace Tarvenhold::Pivot {

/// Colours the circle that shows the tentacles' reach.
class PlayerColorSetter final : public engine::Component {
public:
    void UpdateRadiusColor(engine::Color newColor);

private:
    engine::Handle<engine::SpriteRenderer> _radiusSprite;
    ENGINE_FIELDS(PlayerColorSetter, _radiusSprite)
};

}  // namespace Tarvenhold::Pivot
