#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "services/session/moment.h"

namespace Vinteral {

class AnalyticsService;

/// Reports a level's start and its end, with the clock time between them. One level is active at a time.
class ProgressionTracker final : public engine::Tracked {
public:
    explicit ProgressionTracker(engine::Handle<AnalyticsService> analytics) : _analyticsService(analytics) {}

    void StartLevel(int levelNumber);
    void CompleteLevel(int levelNumber);
    void FailLevel(int levelNumber);

private:
    /// Gives the seconds spent on the level, or nothing when none is active.
    std::optional<float> EndLevel(int levelNumber, const char* eventName, const char* timeKey);

    engine::Handle<AnalyticsService> _analyticsService;
    Moment _levelStartTime;
    bool _isLevelActive = false;
};

}  // namespace Vinteral
