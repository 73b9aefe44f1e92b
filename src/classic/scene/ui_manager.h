#pragma once

#include "classic/screens.h"
#include "events/windows/ui_manager_base.h"

namespace Tarvenhold::Classic {

/// The classic windows. In the scene it comes after `GameContext` and before the player, whose joystick it supplies.
class UIManager final : public Oxa::UIManagerBase<Screens> {
private:
    void OnCreate() override;
};

}  // namespace Tarvenhold::Classic
