/*
 * Adds up frame time into several counters and reports them to analytics. OnCreate reads what the
 * previous run stored, and a coroutine sends it once the analytics service is initialized, while
 * Update already counts and saves this run's time. Losing focus stops the counters and reports the
 * focus stretch; regaining it starts a new stretch and, after a long absence, a new continuous
 * session. Neither step resets the total or the level time.
 */
#include "services/session/game_session_tracking.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "model/attack/player_tentacle.h"
#include "sdk/analytics.h"
#include "services/analytics/analytics_service.h"
#include "services/startup/installers.h"

namespace Vinteral {

using namespace engine;

namespace {

constexpr std::string_view kContinuousKey = "_continuousSessionDurationValue";
constexpr std::string_view kTotalKey = "_totalSessionDurationValue";
constexpr std::string_view kLevelTimeKey = "TotalLevelTime";
constexpr float kSaveInterval = 1;

/// By metric.
constexpr std::array kEventNames = {"focus_session_duration", "continuous_session_duration", "total_session_duration"};

struct LevelTime {
    float seconds = 0;
};

}  // namespace

float GameSessionTracking::TotalLevelTime() {
    return Static<LevelTime>().seconds;
}

void GameSessionTracking::SetTotalLevelTime(float seconds) {
    Static<LevelTime>().seconds = seconds;
}

void GameSessionTracking::ResetTotalLevelTime() {
    SetTotalLevelTime(0);
    Tarvenhold::PlayerTentacle::ResetTimers();
    Prefs::SetFloat(kLevelTimeKey, 0);
    Prefs::Save();
}

void GameSessionTracking::SendEvent(Metric metric, float value) const {
    // The metric's number is the index, so kEventNames must keep the enumerators' order and have a
    // name for each; at() throws when one is lacking.
    const std::string name = kEventNames.at(static_cast<size_t>(metric));
    _analyticsService->SendEvent(name, EventParameters{{"value", value}});
    sdk::Analytics::Instance().DesignEvent("Tracking:" + name, value);
    Log::Info("{} : {} \n[Analytics] : [All] : [NewEvent] \n", EnumName(metric), value);
}

void GameSessionTracking::OnCreate() {
    _analyticsService = ProjectContainer().Resolve<AnalyticsService>();
    // The level time goes on from the stored value, whereas the session counters start each run at
    // zero.
    SetTotalLevelTime(Prefs::GetFloat(kLevelTimeKey));
    // Read now: this run's first save replaces them, and analytics may take longer than that to start.
    previousContinuousDuration = Prefs::GetFloat(kContinuousKey);
    previousTotalDuration = Prefs::GetFloat(kTotalKey);
}

void GameSessionTracking::Start() {
    StartRoutine(ReportPreviousRun());
}

Routine GameSessionTracking::ReportPreviousRun() {
    while (!_analyticsService->IsInitialized()) co_await NextFrame();
    ReportStored(Metric::ContinuousSessionDuration, kContinuousKey, previousContinuousDuration);
    ReportStored(Metric::TotalSessionDuration, kTotalKey, previousTotalDuration);
    Prefs::Save();
}

void GameSessionTracking::ReportStored(Metric metric, std::string_view key, float seconds) const {
    // With the threshold of 1, a stored 1.0 is skipped and 75.8 is sent as 75.
    if (seconds <= ValidThreshold) return;
    SendEvent(metric, std::floor(seconds));
    // Removing the key keeps the same value from being reported again; this run's next save writes
    // it anew.
    Prefs::DeleteKey(key);
}

void GameSessionTracking::Update() {
    // While paused nothing is counted or saved, so the stored values may lag the counters by up to
    // a save interval.
    if (_isPaused) return;
    const float delta = Time::Delta();
    _totalSessionDurationValue += delta;
    _focusSessionDurationValue += delta;
    _continuousSessionDurationValue += delta;
    Static<LevelTime>().seconds += delta;
    _logTimer += delta;
    if (_logTimer < kSaveInterval) return;
    SaveTimers();
    _logTimer = 0;
}

void GameSessionTracking::SaveTimers() const {
    Prefs::SetFloat(kContinuousKey, _continuousSessionDurationValue);
    Prefs::SetFloat(kTotalKey, _totalSessionDurationValue);
    Prefs::SetFloat(kLevelTimeKey, TotalLevelTime());
    Prefs::Save();
}

void GameSessionTracking::OnApplicationFocus(bool focused) {
    focused ? ResumeTracking() : PauseTracking();
}

void GameSessionTracking::PauseTracking() {
    _isPaused = true;
    _lastPauseTime = Moment::Now();
    SendEvent(Metric::FocusSessionDuration, std::floor(_focusSessionDurationValue));
    Log::Info("[CustomSessionTracking] Tracking paused.");
}

void GameSessionTracking::ResumeTracking() {
    // The pause check keeps a first focus notice, with no pause before it, from being measured
    // from an unset moment. With the threshold of 300, an absence of 300 s keeps the continuous
    // session and 301 s closes it.
    if (_isPaused && _lastPauseTime.SecondsSince() > _sessionResetThreshold) {
        SendEvent(Metric::ContinuousSessionDuration, std::floor(_continuousSessionDurationValue));
        _continuousSessionDurationValue = 0;
        Log::Info("[CustomSessionTracking] Adjusted session reset due to exceeding pause threshold.");
    }
    _focusSessionDurationValue = 0;
    _isPaused = false;
    Log::Info("[CustomSessionTracking] Tracking resumed.");
}

}  // namespace Vinteral
