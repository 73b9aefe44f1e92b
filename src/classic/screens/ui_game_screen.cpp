/*
 * Keeps the main game window in step with the player and the currencies. Creation caches the
 * contexts, opening subscribes to their events and redraws everything, and closing unsubscribes.
 * In between, each event redraws its own part through a small handler. The full redraw calls those
 * same handlers, so both ways show a value alike.
 */
#include "classic/screens/ui_game_screen.h"

#include "classic/boosters/ui_boosters_panel_ctrl.h"
#include "classic/scene/game_context.h"
#include "classic/screens.h"
#include "classic/screens/ui_auto_game_reward.h"
#include "classic/screens/ui_cargo_bar.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "model/economy/currencies.h"
#include "model/shop/stats_shop_context.h"
#include "pivot_ui/controls/ui_currency_panel.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void UIGameScreen::OnCreated() {
    // GameContext must have built its model by now, because Player() below dereferences it.
    gameContext = &GameContext::Instance();
    playerContext = &gameContext->Player();
    currencyToText = {{CurrencyType::Soft, softPanel}, {CurrencyType::Hard, hardPanel}};
}

void UIGameScreen::OnOpen() {
    // This one travels over the global bus and not through an event object, so SetListening does
    // not cover it and OnClose removes it separately.
    EventAggregator::AddListener<OnAvailableUpgrade>(this, [this](const OnAvailableUpgrade&) { RefreshIndicator(); });
    SetListening(true);
    noSpaceText->SetActive(false);
    rewardCtrl->SetActive(true);
    // The boosters panel is optional here, unlike the reward control above, which is used
    // unchecked.
    if (uIBoostersPanelCtrl) uIBoostersPanelCtrl->SetActive(true);
    RefreshAll();
}

void UIGameScreen::OnClose() {
    EventAggregator::RemoveListener<OnAvailableUpgrade>(this);
    SetListening(false);
    rewardCtrl->SetActive(false);
    if (uIBoostersPanelCtrl) uIBoostersPanelCtrl->SetActive(false);
}

void UIGameScreen::SetListening(bool on) {
    // One list serves both directions, so what is added on opening is also removed on closing. A
    // new subscription to an event object belongs in this list.
    const auto listen = [&](auto& event, auto handler) { on ? event.Add(this, handler) : event.Remove(this, handler); };
    listen(gameContext->GetCurrencies().OnCurrencyChange, &UIGameScreen::OnCurrencyChange);
    listen(playerContext->health.OnHpChanged, &UIGameScreen::OnHpChanged);
    listen(playerContext->store->OnStoreValueChanged, &UIGameScreen::OnCargoChanged);
    listen(playerContext->store->OnNoSpace, &UIGameScreen::OnNoSpace);
    listen(playerContext->playerLevel->OnExpChangedEvent, &UIGameScreen::OnExpChanged);
    listen(playerContext->playerLevel->OnLevelChangedEvent, &UIGameScreen::OnLevelChanged);
    listen(openShopButton->clicked, &UIGameScreen::OpenShop);
}

// Changes made while the window was closed reached no handler, so the current values are pushed
// through by hand.
void UIGameScreen::RefreshAll() {
    OnHpChanged();
    OnCargoChanged();
    OnExpChanged(playerContext->playerLevel->CurrExp());
    OnLevelChanged(playerContext->playerLevel->Level());
    for (CurrencyType type : Currencies::CurrencyTypes())
        OnCurrencyChange(type, gameContext->GetCurrencies().GetBalance(type));
}

void UIGameScreen::OnHpChanged() {
    hpProgressBar->Set(playerContext->health.Curr(), playerContext->health.Max());
}

void UIGameScreen::OnCargoChanged() {
    const PlayerStore& store = *playerContext->store;
    // Size, limit and contents are read together from the store, so the fill and the worth
    // describe the same moment.
    cargoProgressBar->Set(store.CurrStoreSize(), store.MaxStoreSize(), store.StoredCurrencies());
}

void UIGameScreen::OnExpChanged(float exp) {
    expProgressBar->Set(exp, playerContext->playerLevel->MaxExp());
}

void UIGameScreen::OnLevelChanged(int level) {
    // Levels count from 0 but are shown from 1, so 4 appears as 5. The saturating add keeps the
    // largest int from overflowing.
    levelText->SetText(std::to_string(AddSaturated(level, 1)));
}

void UIGameScreen::OnCurrencyChange(CurrencyType type, float balance) {
    // Runs for a change in whichever currency, though just the soft balance decides the indicator.
    RefreshIndicator();
    currencyToText.ValueOr(type)->SetValue(balance);
}

void UIGameScreen::RefreshIndicator() const {
    const float money = gameContext->GetCurrencies().GetBalance(CurrencyType::Soft);
    // Having exactly the lowest cost is enough: with a minimum of 50, a balance of 50 shows the
    // image and 49 hides it.
    AvailableUpgradesImage->SetActive(money >= gameContext->GetStatsShopContext().MinCost());
}

void UIGameScreen::OpenShop() {
    // Goes over the global bus, so this window needs no reference to the shop.
    RequestShow(Screens::PStatsShop);
}

}  // namespace Tarvenhold::Classic
