#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/enum.h"

namespace engine {

/// The built-in outlines of particles and shadows.
enum class Stamp { disc, ring, star, blot, slab };
ENGINE_ENUM(Stamp, disc, ring, star, blot, slab)

inline constexpr int kStampCount = static_cast<int>(Stamp::slab) + 1;
inline constexpr int kStampPixels = 128;

/// The coverage of every stamp, side by side in one picture, one byte a pixel.
std::vector<std::uint8_t> PaintStamps();

}  // namespace engine
