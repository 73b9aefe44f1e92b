/*
 * Binds the shared window manager to this game's Screens, adding nothing.
 */
#pragma once

#include "events/windows/ui_manager_base.h"
#include "pivot/screens.h"

namespace Tarvenhold::Pivot {

class UIManagerVossel final : public Oxa::UIManagerBase<Screens> {};

}  // namespace Tarvenhold::Pivot
