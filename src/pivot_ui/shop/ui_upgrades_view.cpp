/*
 * Shows a row of stat icons with their levels, makes an icon pop when its stat goes up and opens
 * the shop on a tap. Creation builds the icons from the configured stats; upgrades are heard only
 * while the window is open, so opening reads the levels again. The icon list and the tween list
 * share their indexes and must keep the same length.
 */
#include "pivot_ui/shop/ui_upgrades_view.h"

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "events/ui_events.h"
#include "model/economy/currencies.h"
#include "model/required_service.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "model/shop/stats_shop_context.h"
#include "pivot/screens.h"
#include "pivot/world_ui/ui_upgrade_stat_ico.h"
#include "pivot_ui/shop/ui_pstats_shop_button.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using Oxa::ServicesStorage;

// Read from the icons, not from upgradesList, so a stat that got no icon is left out.
std::vector<StatType> UIUpgradesView::ShownStats() const {
    std::vector<StatType> stats;
    for (const Handle<UIUpgradeStatIco>& icon : statsList) stats.push_back(icon->StatType());
    return stats;
}

void UIUpgradesView::OnCreated() {
    ServicesStorage::Register<IUpgradeRow>(this);
    ServicesStorage::TryGetService(currencies);
    ServicesStorage::TryGetService(shopContext);
    const auto& upgradesSO = RequiredService<PlayerUpgradeShopSO>();
    for (const StatType stat : upgradesList) {
        const StatUpgradeData* upgrade = upgradesSO.FindUpgrade(stat);
        // A stat without an entry in the shop settings gets no icon, so the row can be shorter
        // than upgradesList.
        if (!upgrade) continue;
        UIUpgradeStatIco* icon = Instantiate(*statTemplate, contextTransform.Get());
        statsList.push_back(icon);
        icon->Init(*upgrade);
        icon->Button()->clicked.Add(this, &UIUpgradesView::OpenShop_Click);
    }
    // Sized after the loop, when the number of icons is known; Pop uses an icon's index here
    // without a check.
    pops.resize(statsList.size());
    RefreshLevels();
}

void UIUpgradesView::OnOpen() {
    shopContext->OnStatUpgraded.Add(this, &UIUpgradesView::OnStatUpgraded);
    RefreshLevels();
}

void UIUpgradesView::OnClose() {
    shopContext->OnStatUpgraded.Remove(this, &UIUpgradesView::OnStatUpgraded);
}

void UIUpgradesView::OnStatUpgraded(StatType stat) {
    RefreshLevels();
    for (size_t i = 0; i < statsList.size(); ++i) {
        // The loop goes on after a match, so a stat listed twice pops on both icons.
        if (statsList[i]->StatType() == stat) Pop(i);
    }
}

void UIUpgradesView::Pop(size_t index) {
    constexpr float kSeconds = 0.6F;
    const Shake kSwell{.strength = Vec3(0.45F), .vibrato = 5};
    Node& icon = statsList[index]->GetNode();
    // A pop that starts over another would end on the other's swollen size.
    pops[index].Kill();
    icon.SetLocalScale(Vec3(1));
    // Unscaled, so the pop plays even while the game's time is stopped.
    pops[index] = Tweens::ShakeScale(icon, kSeconds, kSwell).SetUnscaled();
}

void UIUpgradesView::RefreshLevels() {
    for (const Handle<UIUpgradeStatIco>& icon : statsList) {
        // Stored levels count from 0, so a stat at level 0 shows 1.
        icon->SetLevel(shopContext->GetStatLevel(icon->StatType()) + 1);
    }
}

void UIUpgradesView::OpenShop_Click() {
    // The icons follow the shop button the player sees, not only the preference, which can lag behind it.
    const UIPStatsShopButton* shopButton = Scenes::Find<UIPStatsShopButton>();
    // Either sign is enough. With the preference unset and no shop button found, the tap does
    // nothing.
    const bool unlocked =
        Prefs::GetInt(UIPStatsShopButton::SAVE_KEY) == 1 || (shopButton && shopButton->IsShownUnlocked());
    if (!unlocked || !shopContext || !currencies) return;
    Oxa::UIEvents::ShowWindow(Screens::PStatsShop);
}

}  // namespace Tarvenhold::Pivot
