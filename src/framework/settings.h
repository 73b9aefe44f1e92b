#pragma once

#include <string_view>

#include "engine/math/math.h"

namespace CorvelFramework {

namespace Settings {

inline constexpr float ScreenAspect = 1080;
inline constexpr std::string_view SaveDir = "/Save";
inline constexpr std::string_view SaveFile_phasePrg = "phaseData";
inline constexpr std::string_view SaveFile_userPrg = "userData";
inline constexpr std::string_view SaveFile_settings = "settings";

/// Whether a debug label may be drawn at that place: always.
inline bool GizmoShow(engine::Vec3 /*position*/, std::string_view /*text*/) {
    return true;
}

}  // namespace Settings

}  // namespace CorvelFramework
