#pragma once

#include "engine/core/enum.h"

namespace Oxa {

/// The kind of step in which the dispatcher runs an action.
enum class UpdateType { Update, LateUpdate, FixedUpdate };
ENGINE_ENUM(UpdateType, Update, LateUpdate, FixedUpdate)

}  // namespace Oxa
