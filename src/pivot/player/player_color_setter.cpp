/*
 * Passes a new colour straight to the radius sprite, which has to be set.
 */
#include "pivot/player/player_color_setter.h"

#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace Tarvenhold::Pivot {

void PlayerColorSetter::UpdateRadiusColor(Color newColor) {
    _radiusSprite->SetColor(newColor);
}

}  // namespace Tarvenhold::Pivot
