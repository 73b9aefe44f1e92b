#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/storage_error.h"

/// Whole-file operations on the player's data. They never log, so any thread may call them.
namespace engine::Files {

/// The file's bytes, or nothing when it does not exist. An interrupted or busy call is tried again. Throws ReadError
/// when the file is there but could not be read whole, and StorageError for an absurdly large one.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file so that a crash leaves its old or its new content: writes a temporary of a name of its own beside
/// it, never through a link, and renames that. Removes temporaries that killed writers left. Creates no folder.
/// Throws StorageError, which names the file.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// A missing file is no error. Throws StorageError.
void Delete(const std::filesystem::path& path);

/// Renames a file to `<name>.unreadable`, out of the next save's way; one kept earlier gets a number.
/// False when it could not be moved.
bool KeepAside(const std::filesystem::path& path);

/// For tests: asked before each open and read that Read makes, with the file and whether it is the open; an error
/// number it returns fails that call as the system would, and 0 lets it through. An empty function stops asking.
void SetReadFaults(std::function<int(const std::filesystem::path& path, bool isOpen)> faults);

}  // namespace engine::Files
