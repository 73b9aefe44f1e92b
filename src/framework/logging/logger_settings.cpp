/*
 * Converts category flags between content and readable names.
 */
#include "framework/logging/logger_settings.h"

namespace CorvelFramework {

using namespace engine;

void ReadValue(LogCategory& value, const Data& data, Reader& reader) {
    // The qualified call reaches the engine's own reader; unqualified, it would pick this overload
    // again and never end.
    if (!data.IsList()) return engine::ReadValue(value, data, reader);
    std::vector<LogCategory> listed;
    engine::ReadValue(listed, data, reader);
    // The list replaces the default instead of adding to it, so an empty list means None.
    value = LogCategory::None;
    for (const LogCategory each : listed) value = value | each;
}

std::string CategoryName(LogCategory category) {
    if (IsDefined(category)) return EnumName(category);
    std::string names;
    LogCategory rest = category;
    for (const LogCategory flag : EnumValues<LogCategory>()) {
        // All needs every bit, and that value has already returned above, so only single flags get
        // past this test.
        if (flag == LogCategory::None || (category & flag) != flag) continue;
        names += (names.empty() ? "" : ", ") + EnumName(flag);
        rest = rest & ~flag;
    }
    // Bits without a name make the list incomplete, so the whole value is handed to `EnumName`: 17
    // yields Debug but leaves 16.
    return rest == LogCategory::None ? names : EnumName(category);
}

}  // namespace CorvelFramework
