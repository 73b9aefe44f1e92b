#pragma once

#include <string_view>

namespace Tarvenhold::Pivot {

// These write through the boot's logger, and do nothing before it is registered.

void LogItems(std::string_view message);
void LogInteractive(std::string_view message);
/// A header over a body between two rules, in the category of items.
void LogItemsBlock(std::string_view header, std::string_view body,
                   std::string_view rule = "================================");

}  // namespace Tarvenhold::Pivot
