#include "engine/platform/large_pages.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

/// The C library reads its settings from here, once, as the program starts.
constexpr const char* kSettings = "GLIBC_TUNABLES";
constexpr std::string_view kLargePages = "glibc.malloc.hugetlb";
/// Set for the restarted program, so that it does not restart again.
constexpr const char* kRestarted = "VOSSEL_LARGE_PAGES";

std::string SystemMode() {
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

namespace detail {

std::optional<std::string> SettingsWithLargePages(std::string_view current) {
    if (current.find(kLargePages) != std::string_view::npos) return std::nullopt;
    std::string settings(current);
    if (!settings.empty()) settings += ':';
    return settings + std::string(kLargePages) + "=1";
}

bool GivesLargePagesOnRequest(std::string_view mode) {
    return mode.find("[madvise]") != std::string_view::npos;
}

}  // namespace detail

void RestartWithLargePages(char** argv) {
    if (std::getenv(kRestarted) || !detail::GivesLargePagesOnRequest(SystemMode())) return;
    const char* current = std::getenv(kSettings);
    const std::optional<std::string> settings = detail::SettingsWithLargePages(current ? current : "");
    if (!settings) return;
    setenv(kRestarted, "1", 1);
    setenv(kSettings, settings->c_str(), 1);
    execv("/proc/self/exe", argv);
    // Still here: the restart failed, so go on without it, as the program was started.
    if (current) {
        setenv(kSettings, current, 1);
    } else {
        unsetenv(kSettings);
    }
}

}  // namespace engine
