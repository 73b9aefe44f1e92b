#pragma once

#include <filesystem>
#include <optional>

namespace fuzz {

/// The corpus folder, the last argument, made if missing; nothing when the arguments are inputs to replay.
inline std::optional<std::filesystem::path> CorpusFolder(int argc, char** argv) {
    const std::filesystem::path last = argc > 1 ? argv[argc - 1] : "";
    if (last.empty() || last.string().starts_with('-') || std::filesystem::is_regular_file(last)) return std::nullopt;
    std::filesystem::create_directories(last);
    return last;
}

}  // namespace fuzz
