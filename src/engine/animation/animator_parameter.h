#pragma once

#include "engine/core/enum.h"

namespace engine {

/// A trigger is a bool that the transition which uses it resets.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };
ENGINE_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger)

}  // namespace engine
