#pragma once

#include <string>

/// Reports levels to the analytics. Levels come in as they are stored, from 0; the reported numbers start at 1 and
/// keep rising over progress resets.
namespace Tarvenhold::Pivot::LevelTracking {

/// A start is reported once, however often the game is restarted.
void TrackLevel(int level, bool isStarted);
void TrackLevelFailed(int level);

/// How many levels were played before the last progress reset. A stored value that is no such count counts as 0.
int TrackedLevelOffset();
void SetTrackedLevelOffset(int offset);

/// The first step of a progress reset, on disk before anything else of it: deletes every preference but the offset,
/// which grows by the final level. Until `EndProgressReset` the old offset is kept beside it, so that a start that
/// still finds the finished game in the save can reset it again without counting it twice. False when the
/// preferences could not be saved: the save must then keep the finished game until they are.
bool BeginProgressReset(int finalLevel);
/// Once the new game is saved.
void EndProgressReset();
/// At the first scene start of a run, before anything is reported: finishes with what a reset that was cut short left
/// behind, and warns of a count of levels played that counts as 0.
void SettleProgressReset(bool isResetDue);

/// "02:05"
std::string FormatTime(float seconds);

}  // namespace Tarvenhold::Pivot::LevelTracking
