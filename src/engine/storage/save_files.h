#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// How a run treats the player's own files when they are not as it left them.
namespace engine::SaveFiles {

/// The file's bytes, or nothing when it is missing or could not be read. A file that is there but could not be read
/// (a failing disk, too little memory, too many files open) is not damaged: it is reported once and left as it is,
/// and `MayWrite` is false for it for the rest of the run. Throws StorageError for an absurdly large file.
std::optional<std::string> Read(const std::filesystem::path& path);

/// False for a file that this run could not read, whose content it does not know.
bool MayWrite(const std::filesystem::path& path);

/// Keeps a copy of a file of which only a part could be used as `<name>.unreadable`, where `Files::KeepAside`
/// would have moved it. The file itself stays until a save replaces it, so that a crash before then loses nothing.
void KeepCopyAside(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine::SaveFiles
