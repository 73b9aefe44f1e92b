/*
 * Sends messages to the logger under a fixed category, looking the logger up anew on each call.
 */
#include "pivot/category_log.h"

#include "framework/logging/logger_service.h"

namespace Tarvenhold::Pivot {

using namespace CorvelFramework;

void LogItems(std::string_view message) {
    if (const auto logger = LoggerExt::Instance()) logger->Log(LogCategory::Items, message);
}

void LogInteractive(std::string_view message) {
    if (const auto logger = LoggerExt::Instance()) logger->Log(LogCategory::InteractiveObjects, message);
}

void LogItemsBlock(std::string_view header, std::string_view body, std::string_view rule) {
    // The rule is used twice: "Loot", "Key" and "==" give the lines Loot, ↓, ==, Key, ==.
    LogItems(fmt::format("{0}\n↓\n{2}\n{1}\n{2}", header, body, rule));
}

}  // namespace Tarvenhold::Pivot
