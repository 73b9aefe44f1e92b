/*
 * Leads the player through two stages: first to the shop's button until the shop opens, then to an
 * upgrade button until money is spent or the shop closes. OnInited finds the buttons and registers
 * both stages with the conditions that end them. In the second, OnCurrencyChange watches the
 * balance and sets moveNext, which IsShoppingOver reads together with the state of the shop. The
 * subscription is dropped on a purchase, on suspension and on completion.
 */
#include "pivot_ui/tutorials/shop_tutorial_tutorial_component.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "events/ui_events.h"
#include "model/economy/currencies.h"
#include "model/shop/stats_shop_context.h"
#include "model/shop/ui_stat_upgrade_item.h"
#include "pivot/screens.h"
#include "pivot_ui/shop/ui_pstats_shop_button.h"
#include "pivot_ui/shop/ui_pstats_shop_screen.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using Oxa::UIEvents;

namespace {

bool IsShopOpen() {
    return UIEvents::IsWindowOpen(Screens::PStatsShop);
}

}  // namespace

bool ShopTutorialTutorialComponent::CanShow() const {
    // RunsHidden is true only in the second stage, so there an open shop is required, while the
    // first stage also accepts an affordable upgrade.
    return PointingTutorial::CanShow() && (IsShopOpen() || (!RunsHidden() && CanBuyAnUpgrade()));
}

bool ShopTutorialTutorialComponent::CanBuyAnUpgrade() {
    // Any purchase ends the second stage, so the one pointed at need not be the cheapest, as the shop's button
    // opens for the cheapest.
    const Handle<StatsShopContext> shop = Oxa::ServicesStorage::GetService<StatsShopContext>();
    return shop && shop->HasAnyAffordableUpgrade();
}

void ShopTutorialTutorialComponent::OnInited() {
    using Self = ShopTutorialTutorialComponent;
    Oxa::ServicesStorage::TryGetService(currencies);
    // The hidden shop is found too, because it hides by its canvas.
    shopButton = Handle(Scenes::Find<UIPStatsShopButton>())->Button();
    upgradeButton = Handle(Scenes::Find<UIPStatsShopScreen>())->StatItems().ValueOr(StatType::Damage)->UpgradeButton();

    AddStageWithCondition(&IsShopOpen, {this, &Self::PointAtShop}, {this, &Self::OnShopOpened});
    AddStageWithCondition({this, &Self::IsShoppingOver}, {this, &Self::PointAtUpgrade},
                          {this, [this] { ReturnButton(); }});
}

void ShopTutorialTutorialComponent::PointAtShop() {
    // The image's own colour is kept. Black is passed only when there is no image, and Darken then
    // just logs a warning.
    Darken(darkBackground.Get(), darkBackground ? darkBackground->GetColor() : kBlack, targetAlpha, darkeningDuration);
    SlowDown(targetTimeScale, slowdownDuration);
    SetFinger(fingerTransform, point1);
    LiftButton(shopButton->GetNode(), *buttonPlaceholder, Keep::Local);
}

// Only the easing is stopped here. The scale it has reached is left alone, and GiveTimeBack will
// not reset it while the shop is open.
void ShopTutorialTutorialComponent::OnShopOpened() {
    // From here on the time scale is the shop's.
    StopSlowingDown();
    ReturnButton();
}

void ShopTutorialTutorialComponent::PointAtUpgrade() {
    SetFinger(fingerTransform, point2);
    if (hint && hintInShop) hint->SetParent(hintInShop.Get(), Keep::Local);
    // Without the currencies no purchase could be noticed. IsShoppingOver is then true, so the
    // stage ends and the button need not be lifted.
    if (!currencies) return;
    // Keep::World makes the button follow its row when the shop's list scrolls, where Keep::Local
    // would leave it at the placeholder.
    LiftButton(upgradeButton->GetNode(), *buttonPlaceholder, Keep::World);
    // The flag and the starting balance are set before subscribing, so that the first change is
    // compared with the balance of this setup.
    moveNext = false;
    prevCurrencyAmount = currencies->GetBalance(currencyType);
    currencies->OnCurrencyChange.Add(this, &ShopTutorialTutorialComponent::OnCurrencyChange);
}

void ShopTutorialTutorialComponent::OnCurrencyChange(CurrencyType type, float balance) {
    if (type != currencyType) return;
    if (balance < prevCurrencyAmount) {
        moveNext = true;
        StopListening();
    }
    // The baseline follows gains too, so spending is seen even above the starting balance: from
    // 100 to 150 and then 120, the last step is a drop from 150 and ends the stage.
    prevCurrencyAmount = balance;
}

bool ShopTutorialTutorialComponent::IsShoppingOver() const {
    if (!currencies) Log::Warning("currencies == null");
    return !currencies || moveNext || !IsShopOpen();
}

void ShopTutorialTutorialComponent::StopListening() {
    if (currencies) currencies->OnCurrencyChange.Remove(this, &ShopTutorialTutorialComponent::OnCurrencyChange);
}

// No time scale is set here, because the second stage runs on the shop's time. The base call stops
// any easing and returns the button before the window is hidden.
void ShopTutorialTutorialComponent::OnComplete(bool printLog) {
    PointingTutorial::OnComplete(printLog);
    UIEvents::HideWindow(Screens::Tutorial_PStatsShop);
    StopListening();
    if (darkBackground) darkBackground->GetNode().SetActive(false);
}

}  // namespace Tarvenhold::Pivot
