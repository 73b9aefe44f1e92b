#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "services/startup/container.h"

namespace Vinteral {

/// A stopwatch of the GameTimeService.
struct GameActiveTimeTimer {
    std::string id;
    float time = 0;
};

/// Calls its action once, after its delay.
struct GameActiveTimeActionTimer {
    std::string id;
    float delay = 0;
    engine::Action action;
    float time = 0;
};

/// Measures active play in unscaled time, and runs timers that stand still while the application is away.
/// Times are given in whole seconds. A stopped timer goes at the end of the next tick.
class GameTimeService final : public engine::Tracked, public IInitializable, public ITickable {
public:
    void Initialize() override;
    void Tick() override;

    int ActiveTime() const;
    void PausedGame();
    /// Takes effect 100 ms later.
    void ContinueGame();

    /// Gives the new timer's id.
    std::string ActivateTimer(float startValue = 0);
    /// These two give 0 for an unknown id.
    int StopTimer(const std::string& id);
    int GetTimerValue(const std::string& id) const;

    std::string ActivateActionTimer(float delay, engine::Action action);
    void StopActionTimer(const std::string& id);
    void CompleteActionTimer(const std::string& id);

    bool IsActive(const std::string& id) const;

    engine::Event<const std::string&> OnCompleteActionTimer;

private:
    void TickActionTimers(float delta);
    bool IsStopped(const std::string& id) const;

    std::vector<GameActiveTimeTimer> _timers;
    std::vector<GameActiveTimeActionTimer> _actionTimers;
    std::vector<std::string> _deactivatedTimers;
    float _activeTime = 0;
    bool _timerIsActive = false;
    std::optional<float> reactivationTime;
};

}  // namespace Vinteral
