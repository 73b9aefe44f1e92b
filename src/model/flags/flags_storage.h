#pragma once

#include <string_view>

/// The flags that remember how the scenery was changed, kept in `VisualFlags.s` and written with every game save.
namespace Tarvenhold::FlagsStorage {

inline constexpr std::string_view FILE_NAME = "VisualFlags";

/// Loads the flags and hooks up the saving, once in a run.
void TryInit();
void Load();
/// Drops every flag, as a new game does; the next save writes the empty set.
void Clear();
/// A failure is a warning, and does not stop the game save.
void Save();
/// False when the latest save did not reach the disk, or left a file it could not read as it was, so that the game
/// save is not told as done.
bool IsSaved();

bool HasFlag(int id);
void SetFlag(int id);
void RemoveFlag(int id);

/// The id of a flag's name. The file holds these, so the function may never change.
int FlagId(std::string_view saveKey);

}  // namespace Tarvenhold::FlagsStorage
