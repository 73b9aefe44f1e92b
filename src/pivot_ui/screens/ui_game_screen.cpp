/*
 * Keeps the play screen in step with the player's health, experience, level and currency balances.
 * Creation fetches the player context and registers the listeners for quest and stage progress
 * data; opening subscribes to the live model events and then redraws everything, because changes
 * made while the window was closed went unheard. Closing drops those subscriptions. Currency and
 * upgrade events also decide whether the shop button carries its upgrade mark and shakes.
 */
#include "pivot_ui/screens/ui_game_screen.h"

#include "engine/tween/tweens.h"
#include "events/event_aggregator.h"
#include "events/ui_events.h"
#include "model/economy/currencies.h"
#include "model/required_service.h"
#include "model/shop/stats_shop_context.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot_ui/controls/ui_currency_panel.h"
#include "pivot_ui/controls/ui_level_progress_bar.h"
#include "pivot_ui/controls/ui_progress_bar.h"
#include "pivot_ui/controls/ui_resources_panel.h"
#include "pivot_ui/quests/ui_quest_bar.h"

namespace Tarvenhold::Pivot {

using namespace engine;
using Oxa::EventAggregator;

void UIGameScreen::OnCreated() {
    playerContext = &RequiredService<PlayerVosselContext>();
    RegisterDataListener<CustomQuestInfo>(this, [this](const CustomQuestInfo& quest) {
        // The quest bar is tested at each message, whereas the level bar is tested once, at
        // creation, and gets no listener when it is absent.
        if (questBar) questBar->SetCustomQuest(quest);
    });
    if (levelProgressBar) {
        RegisterDataListener<ProgressData>(levelProgressBar.Get(), &UILevelProgressBar::Build);
        levelProgressBar->Init();
    }
    uiResourcesPanel->Init();
}

void UIGameScreen::OnOpen() {
    OnClose();  // a window that is shown twice listens once
    EventAggregator::AddListener<OnAvailableUpgrade>(this,
                                                     [this](const auto&) { RefreshAvailableUpgradesVisibility(); });
    RequiredService<Currencies>().OnCurrencyChange.Add(this, &UIGameScreen::RefreshCurrency);
    playerContext->health.OnHpChanged.Add(this, &UIGameScreen::RefreshHp);
    playerContext->playerLevelCtrl->OnExpChangedEvent.Add(this, &UIGameScreen::RefreshExp);
    playerContext->playerLevelCtrl->OnLevelChangedEvent.Add(this, &UIGameScreen::RefreshLevel);
    openShopButton->clicked.Add(this, &UIGameScreen::OpenShop_Click);
    RefreshAll();
}

// OnOpen runs this first, so it has to work when nothing is subscribed yet.
void UIGameScreen::OnClose() {
    EventAggregator::RemoveListener<OnAvailableUpgrade>(this);
    RequiredService<Currencies>().OnCurrencyChange.RemoveAllOf(GetIdentity());
    playerContext->health.OnHpChanged.RemoveAllOf(GetIdentity());
    playerContext->playerLevelCtrl->OnExpChangedEvent.RemoveAllOf(GetIdentity());
    playerContext->playerLevelCtrl->OnLevelChangedEvent.RemoveAllOf(GetIdentity());
    openShopButton->clicked.RemoveAllOf(GetIdentity());
}

void UIGameScreen::RefreshAll() {
    RefreshHp();
    // The arguments are placeholders: both methods take a parameter only to fit their events and
    // read the current values from the player's level controller.
    RefreshExp({});
    RefreshLevel({});
    for (const CurrencyType type : Currencies::CurrencyTypes())
        RefreshCurrency(type, RequiredService<Currencies>().GetBalance(type));
}

void UIGameScreen::RefreshHp() {
    hpProgressBar->Set(playerContext->health.Curr(), playerContext->health.Max());
}

void UIGameScreen::RefreshExp(float) {
    expProgressBar->Set(playerContext->playerLevelCtrl->CurrExp(), playerContext->playerLevelCtrl->MaxExp());
}

void UIGameScreen::RefreshLevel(int) {
    // Levels count from 0 and are shown from 1, so level 0 reads "1". Widening to 64 bits before
    // the addition keeps the largest int from overflowing.
    levelText->SetText(std::to_string(std::int64_t{playerContext->playerLevelCtrl->Level()} + 1));
}

// A change in either currency can alter what is affordable, so the upgrade mark is checked each
// time. Every type other than Soft lands on the hard panel.
void UIGameScreen::RefreshCurrency(CurrencyType type, float balance) {
    RefreshAvailableUpgradesVisibility();
    (type == CurrencyType::Soft ? softPanel : hardPanel)->SetValue(balance);
}

void UIGameScreen::RefreshAvailableUpgradesVisibility() {
    const bool isAffordable = RequiredService<StatsShopContext>().HasAnyAffordableUpgrade();
    AvailableUpgradesImage->SetActive(isAffordable);
    isAffordable ? StartShake() : StopShake();
}

void UIGameScreen::OpenShop_Click() {
    Oxa::UIEvents::ShowWindow(Screens::PStatsShop);
}

void UIGameScreen::StartShake() {
    // Currency changes call this repeatedly while an upgrade is affordable; leaving the running
    // loop alone keeps its pause from starting over.
    if (_shakeTween.IsActive()) return;
    // One cycle is a 0.7 s shake and a 10 s rest. It ignores the time scale, so a paused game does
    // not freeze it.
    _shakeTween =
        Tweens::Sequence()
            .Append(Tweens::ShakeRotation(openShopButton->GetNode(), 0.7F, {.strength = {0, 0, 15}, .vibrato = 30}))
            .AppendInterval(10)
            .SetLoops(Tween::kForever)
            .SetUnscaled()
            .SetLink(*this);
}

void UIGameScreen::StopShake() {
    if (!_shakeTween.IsActive()) return;
    _shakeTween.Kill();
    // The kill can land in the middle of a shake and leave the button tilted.
    openShopButton->GetNode().SetRotation({});
}

}  // namespace Tarvenhold::Pivot
