/*
 * Shows the cargo as an ordinary progress bar until it is full, then as a filled bar with a fixed
 * text and an animation. Either way it ends by showing the soft currency the cargo holds.
 */
#include "classic/screens/ui_cargo_bar.h"

#include "model/economy/currencies.h"
#include "pivot/world_ui/mini_bars.h"
#include "toolkit/animation/coroutine_animation.h"

using namespace engine;

namespace Tarvenhold::Classic {

void UICargoBar::Set(float curr, float max, const IPlayerCurrency& storedCurrencies) {
    // Compared as whole numbers, so 10.2 of 10.4 already counts as full.
    if (ToInt(curr) < ToInt(max)) {
        if (cargoIsFullAnim->IsPlaying()) cargoIsFullAnim->ResetAnim();
        UIProgressBar::Set(curr, max);
    } else {
        SetText(cargoIsFullText);
        UpdateFillAmount(1);
        // Further calls with a full cargo leave a running animation alone instead of starting it
        // over.
        if (!cargoIsFullAnim->IsPlaying()) cargoIsFullAnim->Play();
    }

    const CurrencyPack worth{CurrencyType::Soft, storedCurrencies.GetBalance(CurrencyType::Soft)};
    if (worth.amount > 0) miniCurrencyBar->Init(worth);
    // An empty cargo hides the worth, and the bar keeps its old value unseen.
    miniCurrencyBar->GetNode().SetActive(worth.amount > 0);
}

}  // namespace Tarvenhold::Classic
