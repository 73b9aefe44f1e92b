#pragma once

#include <string>

/// Reports levels to the analytics. Levels come in as they are stored, from 0; the reported numbers start at 1 and
/// keep rising over progress resets.
namespace Tarvenhold::Pivot::LevelTracking {

/// A start is reported once, however often the game is restarted.
void TrackLevel(int level, bool isStarted);
void TrackLevelFailed(int level);

/// How many levels were played before the last progress reset.
int TrackedLevelOffset();
void SetTrackedLevelOffset(int offset);

/// "02:05"
std::string FormatTime(float seconds);

}  // namespace Tarvenhold::Pivot::LevelTracking
