/*
 * Times one level at a time and sends its start and its outcome to analytics. StartLevel opens the
 * level; CompleteLevel and FailLevel both close it through EndLevel, and differ only in event
 * name, time key and log text.
 */
#include "services/session/progression_tracker.h"

#include "engine/core/log.h"
#include "engine/math/math.h"
#include "services/analytics/analytics_service.h"

namespace Vinteral {

using namespace engine;

void ProgressionTracker::StartLevel(int levelNumber) {
    // A second start while a level is active is ignored and keeps the first start time.
    if (std::exchange(_isLevelActive, true)) return;
    _levelStartTime = Moment::Now();
    _analyticsService->SendEvent("level_start", EventParameters{{"level_number", levelNumber}});
    Log::Info("Level {} started at {}.", levelNumber, _levelStartTime.ToText());
}

void ProgressionTracker::CompleteLevel(int levelNumber) {
    if (const auto seconds = EndLevel(levelNumber, "level_complete", "completion_time_seconds")) {
        Log::Info("Level {} completed in {} seconds.", levelNumber, *seconds);
    }
}

void ProgressionTracker::FailLevel(int levelNumber) {
    if (const auto seconds = EndLevel(levelNumber, "level_fail", "time_until_fail_seconds")) {
        Log::Info("Level {} failed after {} seconds.", levelNumber, *seconds);
    }
}

std::optional<float> ProgressionTracker::EndLevel(int levelNumber, const char* eventName, const char* timeKey) {
    // Clearing the flag here means that only the first of completion and failure is reported.
    if (!std::exchange(_isLevelActive, false)) return std::nullopt;
    const float seconds = _levelStartTime.SecondsSince();
    _analyticsService->SendEvent(eventName, EventParameters{{"level_number", levelNumber}, {timeKey, ToInt(seconds)}});
    return seconds;
}

}  // namespace Vinteral
