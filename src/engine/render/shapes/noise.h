#pragma once

#include "engine/math/math.h"

namespace engine {

/// A number in [0, 1) that depends only on the place and the seed, and not at all on nearby places.
float Noise(Vec3 place, int seed = 0);

/// A number in [0, 1) that changes gradually, over about one unit.
float SmoothNoise(Vec2 place, int seed = 0);

}  // namespace engine
