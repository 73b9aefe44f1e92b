#pragma once

#include <string_view>

namespace CorvelFramework {

namespace Settings {

inline constexpr float ScreenAspect = 1080;
inline constexpr std::string_view SaveDir = "/Save";
inline constexpr std::string_view SaveFile_phasePrg = "phaseData";
inline constexpr std::string_view SaveFile_userPrg = "userData";
inline constexpr std::string_view SaveFile_settings = "settings";

}  // namespace Settings

}  // namespace CorvelFramework
