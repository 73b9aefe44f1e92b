#pragma once

#include "engine/content/fields.h"

namespace CorvelFramework {

/// Flags. Content writes one name or a list of them.
enum class LogCategory : int { None = 0, Debug = 1, Analytics = 2, Items = 4, InteractiveObjects = 8, All = -1 };
ENGINE_ENUM(LogCategory, None, Debug, Analytics, Items, InteractiveObjects, All)

constexpr LogCategory operator|(LogCategory a, LogCategory b) {
    return static_cast<LogCategory>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr LogCategory operator&(LogCategory a, LogCategory b) {
    return static_cast<LogCategory>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr LogCategory operator~(LogCategory category) {
    return static_cast<LogCategory>(~static_cast<int>(category));
}

void ReadValue(LogCategory& value, const engine::Data& data, engine::Reader& reader);
/// "Items", or "Debug, Items" for several.
std::string CategoryName(LogCategory category);

/// Which lines the logger writes.
struct LoggerSettings {
    LogCategory EnabledCategories = LogCategory::All;
    bool ForceEnableAllLogs = false;
    ENGINE_FIELDS(LoggerSettings, EnabledCategories, ForceEnableAllLogs)
};

}  // namespace CorvelFramework
