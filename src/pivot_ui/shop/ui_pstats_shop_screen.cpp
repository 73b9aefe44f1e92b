/*
 * Runs the stat shop: it builds the upgrade rows, sells levels through StatsShopContext and
 * applies its own time scale while open. The rows and the ad, currency and free-upgrade listeners
 * are set up at creation and stay active while the window is closed; only the close button's
 * handler comes and goes with it. OnAvailableUpgrade goes out after creation and on closing, so
 * that listeners can check again what is affordable.
 */
#include "pivot_ui/shop/ui_pstats_shop_screen.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "events/event_aggregator.h"
#include "events/ui_events.h"
#include "model/economy/currencies.h"
#include "model/required_service.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "model/shop/stats_shop_context.h"
#include "model/shop/ui_stat_upgrade_item.h"
#include "pivot/screens.h"
#include "sdk/ad_mediation.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using Oxa::EventAggregator;

void UIPStatsShopScreen::PauseGame() {
    Time::SetScale(_timeScaleValue);
}

void UIPStatsShopScreen::ResumeGame() {
    // Goes to 1, not to the scale in force before PauseGame, which is not kept.
    Time::SetScale(1);
}

void UIPStatsShopScreen::OnCreated() {
    RegisterDataListener<StatsLayer::StatData>(this, &UIPStatsShopScreen::OnFreeUpgrade);
    // Data is registered by type, so the plain and the optional form each need a listener; the
    // plain one converts to the optional that the handler takes.
    RegisterDataListener<std::optional<StatsLayer::StatData>>(this, &UIPStatsShopScreen::OnFreeUpgrade);
    shopSettings = &RequiredService<PlayerUpgradeShopSO>();
    statsShopContext = &RequiredService<StatsShopContext>();
    for (const StatUpgradeData& upgrade : shopSettings->upgradeStats) AddRow(upgrade);

    sdk::AdMediation::Instance().Rewarded().hidden.Add(this, [this](const std::string&) { RefreshAll(); });
    RequiredService<Currencies>().OnCurrencyChange.Add(this, [this](CurrencyType, float) { RefreshAll(); });
    RefreshAll();
    EventAggregator::Invoke(OnAvailableUpgrade{});
}

void UIPStatsShopScreen::OnOpen() {
    closeBtn->clicked.Add(this, &UIPStatsShopScreen::OnCloseClick);
    RefreshAll();
    PauseGame();
}

void UIPStatsShopScreen::OnClose() {
    closeBtn->clicked.Remove(this, &UIPStatsShopScreen::OnCloseClick);
    EventAggregator::Invoke(OnAvailableUpgrade{});
    ResumeGame();
}

void UIPStatsShopScreen::AddRow(const StatUpgradeData& upgrade) {
    // Add can return null, and then there is no row to listen to.
    if (UIStatUpgradeItem* row = statToItem.Add(upgrade, *itemTemplate, contentTransform.Get()))
        row->OnClick.Add(this, &UIPStatsShopScreen::OnRowClick);
}

void UIPStatsShopScreen::RefreshRow(UIStatUpgradeItem& row) {
    row.Refresh(*statsShopContext, shopSettings->toStatColorHex);
}

void UIPStatsShopScreen::RefreshRows() {
    for (const auto& [stat, row] : statToItem.All()) RefreshRow(*row);
}

void UIPStatsShopScreen::RefreshCanBuy() {
    statToItem.RefreshCanBuy(*statsShopContext);
}

void UIPStatsShopScreen::RefreshAll() {
    RefreshRows();
    RefreshCanBuy();
}

void UIPStatsShopScreen::OnRowClick(UIStatUpgradeItem& row) {
    // The flag tells whether the level is free: false here charges the player, true in
    // OnFreeUpgrade does not.
    const bool isBought = statsShopContext->TryUpgrade(row.Context(), false);
    row.SoundOutcome(isBought);
    if (!isBought) return Log::Info("Not enough money!");
    RefreshRow(row);
    // Only this row's level changed, but the money spent can put the other rows out of reach.
    RefreshCanBuy();
}

void UIPStatsShopScreen::OnCloseClick() {
    Oxa::UIEvents::HideWindow(Screens::PStatsShop);
    EventAggregator::Invoke(OnAvailableUpgrade{});
}

void UIPStatsShopScreen::OnFreeUpgrade(const std::optional<StatsLayer::StatData>& reward) {
    // An empty reward grants nothing and only redraws the rows.
    if (!reward) return RefreshRows();
    UIStatUpgradeItem* row = statToItem.All().ValueOr(reward->statType).Get();
    // The value is a threshold, not a count: 1 and 5 both give one level, 0.5 gives none. A stat
    // without a row is ignored.
    if (row && reward->value >= 1 && statsShopContext->TryUpgrade(row->Context(), true)) RefreshRow(*row);
}

}  // namespace Tarvenhold::Pivot
