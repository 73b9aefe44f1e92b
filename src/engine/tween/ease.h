#pragma once

#include "engine/core/enum.h"

namespace engine {

/// How a movement gathers and loses speed. `In` starts gently, `Out` ends gently; `Back` and `Elastic` overshoot.
enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InBack, OutBack, OutElastic };
ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InBack, OutBack, OutElastic)

/// The progress after this fraction of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float fraction);

}  // namespace engine
