#pragma once

#include "model/targets/target.h"

namespace Tarvenhold::Pivot {

/// Tells the player from all other targets.
class IVosselPlayerTarget : public ITarget {};

}  // namespace Tarvenhold::Pivot
