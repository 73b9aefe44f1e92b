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

/// False for a file that this run could not read, whose content it does not know, and for one that goes with such a
/// file.
bool MayWrite(const std::filesystem::path& path);

/// Makes `file` part of the save that `main` holds: while `main` could not be read, `file` is not written either, so
/// that the next run does not find the one file of an old game beside the other of a fresh one. Give it before `main`
/// is read.
void GoesWith(const std::filesystem::path& file, const std::filesystem::path& main);

/// Tells that this run is going to read `main`: until it has tried, the files that go with it are not written either,
/// so that a read that then fails finds them as the last run left them.
void WillRead(const std::filesystem::path& main);

/// Keeps a copy of a file of which only a part could be used as `<name>.unreadable`, where `Files::KeepAside`
/// would have moved it. The file itself stays until a save replaces it, so that a crash before then loses nothing.
void KeepCopyAside(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine::SaveFiles
