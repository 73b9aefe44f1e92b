/*
 * Adds unscaled frame time to a play clock, to stopwatches and to action timers, as long as the
 * service is active. Focus and pause notices both lead to PausedGame and ContinueGame, which only
 * set state that Tick reads. Stopping a timer puts its id on a list; the timers themselves are
 * removed at the end of a counted tick, so no vector shrinks while Tick walks it.
 */
#include "services/session/game_time_service.h"

#include <random>

#include "engine/scene/time.h"
#include "services/session/app_state_notifier.h"

namespace Vinteral {

using namespace engine;

namespace {

constexpr float kReactivationDelay = 0.1F;

/// A random GUID. It leaves the game's generator alone, so that a timer cannot change a seeded run.
std::string NewId() {
    std::random_device random;
    // The fixed 4 marks a random GUID and the fixed a its variant; only the x places are filled.
    std::string id = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
    }
    return id;
}

template <class Timer>
const Timer* Find(const std::vector<Timer>& timers, const std::string& id) {
    const auto found = std::ranges::find(timers, id, &Timer::id);
    return found != timers.end() ? &*found : nullptr;
}

}  // namespace

void GameTimeService::Initialize() {
    AppStateNotifier::OnAppFocusChanged().Add(this, [this](bool focused) { focused ? ContinueGame() : PausedGame(); });
    AppStateNotifier::OnAppPauseStatusChanged().Add(this,
                                                    [this](bool paused) { paused ? PausedGame() : ContinueGame(); });
    // The clock starts from the engine's current time, so it includes the time before this call.
    _activeTime = Time::UnscaledNow();
    _timerIsActive = true;
}

void GameTimeService::Tick() {
    if (reactivationTime && Time::UnscaledNow() >= *reactivationTime) {
        reactivationTime.reset();
        _timerIsActive = true;
    }
    if (!_timerIsActive) return;

    const float delta = Time::UnscaledDelta();
    _activeTime += delta;
    for (GameActiveTimeTimer& timer : _timers) timer.time += delta;
    TickActionTimers(delta);

    const auto isStopped = [this](const auto& timer) { return IsStopped(timer.id); };
    std::erase_if(_timers, isStopped);
    std::erase_if(_actionTimers, isStopped);
    _deactivatedTimers.clear();
}

void GameTimeService::TickActionTimers(float delta) {
    // An action may add timers; they count from the next tick.
    for (size_t i = 0, count = _actionTimers.size(); i < count; ++i) {
        GameActiveTimeActionTimer& timer = _actionTimers[i];
        timer.time += delta;
        // With a delay of 0.5 and ticks of 0.2, the time goes 0.2, 0.4, 0.6 and the action is due
        // on the third tick. An earlier action in the same tick may have stopped this timer.
        if (timer.time < timer.delay || IsStopped(timer.id)) continue;
        // Copied because the action may add timers, and a growing vector would leave the reference
        // dangling.
        const GameActiveTimeActionTimer due = timer;
        Guard(nullptr, due.action);
        CompleteActionTimer(due.id);
    }
}

int GameTimeService::ActiveTime() const {
    return ToInt(_activeTime);
}

void GameTimeService::PausedGame() {
    _timerIsActive = false;
    // A pause during the delay also cancels the pending return.
    reactivationTime.reset();
}

void GameTimeService::ContinueGame() {
    // Focus and resume notices may both arrive; the first sets the time, so calls at 10.0 and
    // 10.05 still resume at 10.1.
    if (!reactivationTime) reactivationTime = Time::UnscaledNow() + kReactivationDelay;
}

std::string GameTimeService::ActivateTimer(float startValue) {
    _timers.push_back({NewId(), startValue});
    return _timers.back().id;
}

int GameTimeService::StopTimer(const std::string& id) {
    // The timer stays in its vector until Tick removes it, so its value can still be read below.
    if (Find(_timers, id)) _deactivatedTimers.push_back(id);
    return GetTimerValue(id);
}

int GameTimeService::GetTimerValue(const std::string& id) const {
    const GameActiveTimeTimer* timer = Find(_timers, id);
    return timer ? ToInt(timer->time) : 0;
}

std::string GameTimeService::ActivateActionTimer(float delay, Action action) {
    _actionTimers.push_back({NewId(), delay, std::move(action)});
    return _actionTimers.back().id;
}

void GameTimeService::StopActionTimer(const std::string& id) {
    if (Find(_actionTimers, id)) _deactivatedTimers.push_back(id);
}

void GameTimeService::CompleteActionTimer(const std::string& id) {
    // Called from outside before the delay is over, this stops the timer and raises the event
    // without running the action.
    StopActionTimer(id);
    OnCompleteActionTimer(id);
}

bool GameTimeService::IsActive(const std::string& id) const {
    return !IsStopped(id) && (Find(_timers, id) || Find(_actionTimers, id));
}

bool GameTimeService::IsStopped(const std::string& id) const {
    return std::ranges::find(_deactivatedTimers, id) != _deactivatedTimers.end();
}

}  // namespace Vinteral
