#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Starts this program again, once, with the C library's heap in huge pages, where the system gives them only to a
/// program that asks. A crowd of a few thousand objects spreads over tens of megabytes, and with small pages reaching
/// them costs a walk of the page tables for nearly every object. Call it first thing in `main`: it returns, and the
/// program goes on as it is, where there is nothing to gain or the restart fails.
void RestartWithLargePages(char** argv);

namespace detail {

/// The C library's settings with huge pages asked for, or none when `current` already says how to use them.
std::optional<std::string> SettingsWithLargePages(std::string_view current);
/// Whether the system's mode, as the kernel shows it ("always [madvise] never"), gives huge pages on request only.
bool GivesLargePagesOnRequest(std::string_view mode);

}  // namespace detail
}  // namespace engine
