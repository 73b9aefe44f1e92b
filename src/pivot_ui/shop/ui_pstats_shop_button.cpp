/*
 * Keeps the shop button locked until the player can pay for the cheapest upgrade, then stores the
 * unlock and opens the tutorial. Creation settles the first state; only a button that starts
 * locked listens for currency changes, and it stops at the one that unlocks it.
 */
#include "pivot_ui/shop/ui_pstats_shop_button.h"

#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "events/ui_events.h"
#include "model/economy/currencies.h"
#include "model/shop/stats_shop_context.h"
#include "pivot/screens.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using Oxa::ServicesStorage;
using Oxa::UIEvents;

bool UIPStatsShopButton::IsUnlocked() const {
    // A missing service counts as unlocked, so OnCreated returns before it would use a null
    // currencies handle. Otherwise, with a minimum cost of 50, a balance of 49 stays locked and 50
    // unlocks.
    if (Prefs::GetInt(SAVE_KEY) == 1 || !shopContext || !currencies) return true;
    return currencies->GetBalance(currencyType) >= shopContext->MinCost();
}

void UIPStatsShopButton::OnCreated() {
    ServicesStorage::TryGetService(shopContext);
    ServicesStorage::TryGetService(currencies);
    button->clicked.Add(this, [] { UIEvents::ShowWindow(Screens::PStatsShop); });
    shownUnlocked = IsUnlocked();
    if (shownUnlocked) return;
    EnableBehaviors(false);
    currencies->OnCurrencyChange.Add(this, &UIPStatsShopButton::OnCurrencyChange);
}

void UIPStatsShopButton::OnOpen() {
    // The flag is set only once the preference is 1, so opening a locked button does not use up
    // its one offer.
    if (Prefs::GetInt(SAVE_KEY) != 1 || std::exchange(hasOfferedTutorial, true)) return;
    UIEvents::ShowWindow(Screens::Tutorial_PStatsShop);
}

void UIPStatsShopButton::OnCurrencyChange(CurrencyType type, float) {
    if (type != currencyType || !IsUnlocked()) return;
    currencies->OnCurrencyChange.Remove(this, &UIPStatsShopButton::OnCurrencyChange);
    EnableBehaviors(true);
    hasOfferedTutorial = true;
    UIEvents::ShowWindow(Screens::Tutorial_PStatsShop);
    Prefs::SetInt(SAVE_KEY, 1);
}

void UIPStatsShopButton::EnableBehaviors(bool on) {
    shownUnlocked = on;
    for (const Handle<Component>& behavior : behaviors) {
        if (behavior) behavior->SetEnabled(on);
    }
}

}  // namespace Tarvenhold::Pivot
