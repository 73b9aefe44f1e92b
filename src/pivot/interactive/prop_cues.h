#pragma once

#include "engine/core/enum.h"

// Only content raises and hears these.
namespace Tarvenhold::Pivot {

/// Who has entered a trigger sender's zone.
enum class Visitor { Player };
ENGINE_ENUM(Visitor, Player)

/// On the hub of a gate or a quest flag. `OnRestored` brings back the look of a gate that was opened in an earlier run.
enum class PropCue { OnOpened, OnRestored, OnReached };
ENGINE_ENUM(PropCue, OnOpened, OnRestored, OnReached)

}  // namespace Tarvenhold::Pivot
