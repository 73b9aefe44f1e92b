#include "engine/storage/save_files.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/files.h"

namespace engine::SaveFiles {

namespace fs = std::filesystem;

namespace {

struct Unread {
    std::vector<fs::path> paths;
};

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    try {
        return Files::Read(path);
    } catch (const ReadError& error) {
        std::vector<fs::path>& unread = Static<Unread>().paths;
        if (std::ranges::find(unread, path) == unread.end()) {
            unread.push_back(path);
            Log::Error("{}. The file is left as it is, and nothing is saved over it until the game starts again.",
                       error.what());
        }
        return std::nullopt;
    }
}

bool MayWrite(const fs::path& path) {
    return std::ranges::find(Static<Unread>().paths, path) == Static<Unread>().paths.end();
}

void KeepCopyAside(const fs::path& path, std::string_view bytes) {
    const fs::path aside = fs::path(path) += ".unreadable";
    std::error_code error;
    if (fs::exists(aside, error)) {
        fs::path older = aside;
        for (int number = 1; fs::exists(older, error); ++number) older = fs::path(aside) += fmt::format(".{}", number);
        fs::rename(aside, older, error);
    }
    try {
        Files::Write(aside, bytes);
    } catch (const StorageError& failure) {
        Log::Warning("No copy of the damaged file was kept. {}", failure.what());
    }
}

}  // namespace engine::SaveFiles
