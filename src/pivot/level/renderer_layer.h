#pragma once

#include "engine/scene/component.h"

namespace Tarvenhold::Pivot {

/// A marker without behaviour.
class RendererLayer final : public engine::Component {};

}  // namespace Tarvenhold::Pivot
