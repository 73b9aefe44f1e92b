#pragma once

#include "engine/scene/component.h"
#include "services/session/moment.h"

namespace Vinteral {

class AnalyticsService;

/// Measures how long the player plays, in game time. The running values go to the preferences every second, so that
/// the next start can report a run however it ended.
class GameSessionTracking final : public engine::Component {
public:
    enum class Metric { FocusSessionDuration, ContinuousSessionDuration, TotalSessionDuration };
    ENGINE_NESTED_ENUM(Metric, FocusSessionDuration, ContinuousSessionDuration, TotalSessionDuration)

    /// A previous run that was no longer than this is not reported.
    static constexpr float ValidThreshold = 1;

    /// Seconds played in the current level, across restarts.
    static float TotalLevelTime();
    static void SetTotalLevelTime(float seconds);
    /// Also resets the tentacles' timers.
    static void ResetTotalLevelTime();

    void SendEvent(Metric metric, float value) const;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    engine::Routine ReportPreviousRun();
    void ReportStored(Metric metric, std::string_view key, float seconds) const;
    void SaveTimers() const;
    void PauseTracking();
    void ResumeTracking();

    /// A longer absence closes the continuous session.
    float _sessionResetThreshold = 300;
    ENGINE_FIELDS(GameSessionTracking, _sessionResetThreshold)

    engine::Handle<AnalyticsService> _analyticsService;
    float _focusSessionDurationValue = 0;
    float _continuousSessionDurationValue = 0;
    float _totalSessionDurationValue = 0;
    float previousContinuousDuration = 0;
    float previousTotalDuration = 0;
    Moment _lastPauseTime;
    bool _isPaused = false;
    float _logTimer = 0;
};

}  // namespace Vinteral
