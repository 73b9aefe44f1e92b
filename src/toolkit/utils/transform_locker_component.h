#pragma once

#include "engine/scene/component.h"

namespace Oxa::inline Utils {

/// Marks an object that designers should not move. It does nothing in the game.
class TransformLockerComponent final : public engine::Component {};

}  // namespace Oxa::inline Utils
