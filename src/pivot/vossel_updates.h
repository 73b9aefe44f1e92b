#pragma once

#include <cstdint>

/// The orders at which the edition's objects run in `FrameUpdates`.
namespace Tarvenhold::Pivot::VosselUpdates {

inline constexpr std::uint8_t PlayerMove = 0;
inline constexpr std::uint8_t AIMove = 1;
inline constexpr std::uint8_t CameraMove = 255;

}  // namespace Tarvenhold::Pivot::VosselUpdates
