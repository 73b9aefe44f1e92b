/*
 * Writes the shared tentacle timers to three labels on each update, as minutes and seconds.
 */
#include "model/attack/timers_updater.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "model/attack/player_tentacle.h"

namespace Tarvenhold {
namespace {

void Show(engine::ui::Text& label, std::string_view name, float timer) {
    // Halves the doubled timer: 250 becomes 125 seconds and shows as 02:05. Minutes wrap at 60, so
    // a full hour shows as 00:00.
    const int seconds = engine::ToInt(timer / PlayerTentacle::kStepsPerFixedStep);
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "{} = {:02}:{:02}", name, seconds / 60 % 60, seconds % 60);
    label.SetText({text.data(), text.size()});
}

}  // namespace

void TimersUpdater::Update() {
    const PlayerTentacle::Timers& timers = PlayerTentacle::SharedTimers();
    Show(*_moveTimer, "MOVE", timers.OtherStatesTime);
    Show(*_attackTimer, "ATTACK", timers.DamageTargetStateTime);
    Show(*_currentDamageSessionTime, "TNTCL", timers.CurrentDamageSessionTime);
}

}  // namespace Tarvenhold
