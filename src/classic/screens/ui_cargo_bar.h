/*
 * Extends the plain progress bar so that one call updates the fill, the full state and the worth
 * of the cargo.
 */
#pragma once

#include <string>

#include "pivot_ui/controls/ui_progress_bar.h"

namespace Oxa::inline Animation {
class CoroutineAnimation;
}
namespace Tarvenhold {
class IPlayerCurrency;
}
namespace Tarvenhold::Pivot {
class UIMiniCurrencyBar;
}

namespace Tarvenhold::Classic {

/// How full the cargo is, and what it is worth.
class UICargoBar final : public Pivot::UIProgressBar {
public:
    // Hides the base class's Set by name, so a plain fill needs the qualified UIProgressBar::Set.
    void Set(float curr, float max, const IPlayerCurrency& storedCurrencies);

private:
    engine::Handle<Pivot::UIMiniCurrencyBar> miniCurrencyBar;
    engine::Handle<Oxa::CoroutineAnimation> cargoIsFullAnim;
    // A default that content can replace, as it is listed in ENGINE_FIELDS.
    std::string cargoIsFullText = "Cargo is Full";
    ENGINE_FIELDS(UICargoBar, miniCurrencyBar, cargoIsFullAnim, cargoIsFullText)
};

}  // namespace Tarvenhold::Classic
