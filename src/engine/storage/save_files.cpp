#include "engine/storage/save_files.h"

#include <vector>

#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/files.h"

namespace engine::SaveFiles {

namespace fs = std::filesystem;

namespace {

struct Unread {
    std::vector<fs::path> paths;
    /// Each file with the one whose save it is part of.
    std::vector<std::pair<fs::path, fs::path>> parts;
    /// Files that this run is going to read and has not tried yet.
    std::vector<fs::path> awaited;
};

bool IsUnread(const fs::path& path) {
    return std::ranges::find(Static<Unread>().paths, path) != Static<Unread>().paths.end();
}

bool IsAwaited(const fs::path& path) {
    return std::ranges::find(Static<Unread>().awaited, path) != Static<Unread>().awaited.end();
}

/// ", nor over a and b", or nothing.
std::string NorOverParts(const fs::path& main) {
    std::vector<std::string> names;
    for (const auto& [file, whole] : Static<Unread>().parts) {
        if (whole == main) names.push_back(file.filename().string());
    }
    if (names.empty()) return "";
    const std::string last = names.back();
    names.pop_back();
    return fmt::format(", nor over {}{}{}", fmt::join(names, ", "), names.empty() ? "" : " and ", last);
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    // Made here at the latest, before the reader's own state, so that it is still there for the reader's last write.
    std::erase(Static<Unread>().awaited, path);
    try {
        return Files::Read(path);
    } catch (const ReadError& error) {
        if (!IsUnread(path)) {
            Static<Unread>().paths.push_back(path);
            Log::Error("{}. The file is left as it is, and nothing is saved over it{} until the game starts again.",
                       error.what(), NorOverParts(path));
        }
        return std::nullopt;
    }
}

bool MayWrite(const fs::path& path) {
    if (IsUnread(path)) return false;
    return std::ranges::none_of(Static<Unread>().parts, [&path](const auto& part) {
        return part.first == path && (IsUnread(part.second) || IsAwaited(part.second));
    });
}

void GoesWith(const fs::path& file, const fs::path& main) {
    std::vector<std::pair<fs::path, fs::path>>& parts = Static<Unread>().parts;
    if (std::ranges::find(parts, std::pair(file, main)) == parts.end()) parts.emplace_back(file, main);
}

void WillRead(const fs::path& main) {
    if (!IsAwaited(main)) Static<Unread>().awaited.push_back(main);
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
