#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

namespace Tarvenhold {

/// A debug readout of the hook tentacles' timers, in real seconds.
class TimersUpdater final : public engine::Component {
private:
    void Update() override;

    engine::Handle<engine::ui::Text> _moveTimer;
    engine::Handle<engine::ui::Text> _attackTimer;
    engine::Handle<engine::ui::Text> _currentDamageSessionTime;
    ENGINE_FIELDS(TimersUpdater, _moveTimer, _attackTimer, _currentDamageSessionTime)
};

}  // namespace Tarvenhold
