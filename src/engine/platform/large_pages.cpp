#include "engine/platform/large_pages.h"

#include <sys/auxv.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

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

/// Whether the system started this program itself, and not a loader that was named on the command line, whose file
/// a restart would run instead.
bool StartedDirectly() {
    return getauxval(AT_BASE) != 0;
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
    if (!argv || !argv[0] || std::getenv(kRestarted) || !StartedDirectly()) return;
    if (!detail::GivesLargePagesOnRequest(SystemMode())) return;
    const char* found = std::getenv(kSettings);
    const std::optional<std::string> original = found ? std::optional<std::string>(found) : std::nullopt;
    const std::optional<std::string> settings = detail::SettingsWithLargePages(original.value_or(""));
    // The file itself rather than its link in /proc, which would name the process after the link.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!settings || error) return;

    setenv(kRestarted, "1", 1);
    setenv(kSettings, settings->c_str(), 1);
    execv(program.c_str(), argv);
    // Still here: the restart failed, so go on without it, as the program was started.
    unsetenv(kRestarted);
    if (original) {
        setenv(kSettings, original->c_str(), 1);
    } else {
        unsetenv(kSettings);
    }
}

}  // namespace engine
