#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Small values that outlast the run, in `prefs.json` in the data folder. A getter gives its fallback when the key
/// is missing or holds another kind of value. Nothing here throws: trouble with the file is a warning, and a value in
/// it that is neither a number nor a text, or cannot be read, is left out alone.
namespace engine::Prefs {

/// `prefs.json` in the data folder.
std::filesystem::path File();

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
/// The value as the file holds it, for a log line: "null" when there is none.
std::string AsJson(std::string_view key);

void SetInt(std::string_view key, int value);
/// A value that is not finite deletes the key: the file cannot hold it.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Commits what has changed. In play it writes in the background; out of focus and at quit, when the process may be
/// ended at any moment, it waits for the disk. Losing focus and quitting commit by themselves.
void Save();
/// Commits what has changed and waits until it is on disk or has failed, for a step that later writes depend on.
/// False when what is set is not on disk: the write failed, or the file could not be read and is not written over.
bool SaveAndWait();

}  // namespace engine::Prefs
