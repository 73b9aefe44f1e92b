#pragma once

#include "engine/core/enum.h"
#include "events/event_aggregator.h"
#include "events/windows/screen_event.h"

namespace Tarvenhold::Classic {

enum class Screens { PlayerInput, GameScreen, PStatsShop, NoAds, ADBoosterOffser };
ENGINE_ENUM(Screens, PlayerInput, GameScreen, PStatsShop, NoAds, ADBoosterOffser)

/// Both ask on the global bus, where others than the window manager may hear it.
inline void RequestShow(Screens screen) {
    Oxa::EventAggregator::Invoke(Oxa::ScreenEvent(screen, Oxa::UIEvent::Show));
}
inline void RequestHide(Screens screen) {
    Oxa::EventAggregator::Invoke(Oxa::ScreenEvent(screen, Oxa::UIEvent::Hide));
}

}  // namespace Tarvenhold::Classic
