/*
 * Tells tests where the game's content lies and gives them temporary folders of their own.
 */
#include "support/folders.h"

#include <cstdlib>

namespace test {

std::filesystem::path ContentFolder() {
    return VOSSEL_ROOT "/content";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vossel-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so pattern is the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder can be made");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace test
