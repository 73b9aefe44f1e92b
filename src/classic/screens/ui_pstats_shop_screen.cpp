/*
 * Builds a shop row for each entry of the settings and turns clicks on rows into upgrades. Rows
 * are made once, on creation, and stay subscribed, while the close button is listened to only
 * between opening and closing. The stats context decides whether a purchase goes through; a
 * success redraws the clicked row and then checks again what can be bought.
 */
#include "classic/screens/ui_pstats_shop_screen.h"

#include "classic/screens.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "model/shop/stats_shop_context.h"
#include "model/shop/ui_stat_upgrade_item.h"
#include "toolkit/services_storage.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void UIPStatsShopScreen::OnCreated() {
    shopSettings = ServicesStorage::GetService<PlayerUpgradeShopSO>();
    statsShopContext = ServicesStorage::GetService<StatsShopContext>();
    for (const StatUpgradeData& entry : shopSettings->upgradeStats) AddRow(entry);
    // AddRow only creates and subscribes a row, so this pass gives the rows their first contents.
    for (const auto& [stat, row] : statToItem.All()) row->Refresh(*statsShopContext, shopSettings->toStatColorHex);
    EventAggregator::Invoke(OnAvailableUpgrade{});
}

void UIPStatsShopScreen::OnOpen() {
    closeBtn->clicked.Add(this, &UIPStatsShopScreen::Close);
    // Money can change while the shop is closed, so what can be bought is worked out anew at each
    // opening.
    RefreshCanBuy();
}

void UIPStatsShopScreen::OnClose() {
    closeBtn->clicked.Remove(this, &UIPStatsShopScreen::Close);
    EventAggregator::Invoke(OnAvailableUpgrade{});
}

void UIPStatsShopScreen::AddRow(const StatUpgradeData& entry) {
    if (UIStatUpgradeItem* row = statToItem.Add(entry, *itemPrefab, &*contentTransform))
        row->OnClick.Add(this, &UIPStatsShopScreen::OnRowClicked);
}

void UIPStatsShopScreen::OnRowClicked(UIStatUpgradeItem& row) {
    const bool isBought = statsShopContext->TryUpgrade(row.Context());
    row.SoundOutcome(isBought);
    // A refusal ends here, after its sound, and no row is redrawn.
    if (!isBought) return Log::Info("Not enough money!");
    row.Refresh(*statsShopContext, shopSettings->toStatColorHex);
    // A purchase can change what the other rows can afford, so they are checked too.
    RefreshCanBuy();
}

void UIPStatsShopScreen::RefreshCanBuy() const {
    statToItem.RefreshCanBuy(*statsShopContext);
}

void UIPStatsShopScreen::Close() {
    RequestHide(Screens::PStatsShop);
}

}  // namespace Tarvenhold::Classic
