/*
 * Draws the parts of a reward: stat upgrades, currencies, resources and a key item. Each display
 * takes a whole list and replaces what it showed before, so callers pass an empty list to clear
 * it. Stat icons are a fixed set switched on and off, whereas resource bars are created and
 * destroyed to match the list.
 */
#include "pivot/world_ui/reward_displays.h"

#include "engine/core/log.h"
#include "model/required_service.h"
#include "pivot/interactive/key_items_info_so.h"
#include "pivot/world_ui/ui_upgrade_stat_ico.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void UIFollowStatsPanel::Init(const SharedList<StatsLayer::StatData>& stats) const {
    if (statIcons.empty()) return;
    if (statIcons.size() < stats.size()) {
        Log::Warning("UIFollowStatsPanel can handle only {} upgrade icons, {} in input", statIcons.size(),
                     stats.size());
    }
    // Walks the icons rather than the stats, so leftovers from an earlier call are hidden: with 3
    // icons and 2 stats the third goes off. Stats beyond the last icon are not drawn.
    for (std::size_t i = 0; i < statIcons.size(); ++i) {
        const bool isUsed = i < stats.size();
        const StatUpgradeData* upgrade =
            isUsed ? RequiredService<PlayerUpgradeShopSO>().FindUpgrade(stats[i].statType) : nullptr;
        if (isUsed && !upgrade)
            Log::Warning("PlayerUpgradeShopSO dont contains upgrades with type: {}.", EnumName(stats[i].statType));
        statIcons[i]->GetNode().SetActive(upgrade != nullptr);
        if (upgrade) statIcons[i]->Init(*upgrade);
    }
    if (layoutGroup) layoutGroup->Rebuild();
}

void UICurrencyDisplay::ShowCurrencies(const SharedList<CurrencyPack>& packs) const {
    std::optional<CurrencyPack> soft;
    std::optional<CurrencyPack> hard;
    for (const CurrencyPack& pack : packs) {
        std::optional<CurrencyPack>& sum = pack.type == CurrencyType::Hard ? hard : soft;
        // Packs are merged into two sums, with every type other than Hard going to the soft one.
        // Soft packs of 5 and 7 with a Hard pack of 2 show as 12 and 2.
        sum = CurrencyPack{pack.type, pack.amount + (sum ? sum->amount : 0)};
    }
    // Exactly one sum selects the single pattern, both select the dual one, and no packs hide
    // both.
    singleCurrencyPattern->SetActive(soft.has_value() != hard.has_value());
    dualCurrencyPattern->SetActive(soft && hard);
    if (soft && hard) {
        dualCurrencyBarSoft->Init(*soft);
        dualCurrencyBarHard->Init(*hard);
    } else if (soft || hard) {
        singleCurrencyBar->Init(soft ? *soft : *hard);
    }
}

void UIResourceDisplay::OnCreate() {
    if (horizontalLayoutGroup) horizontalLayoutGroup->SetEnabled(false);
}

void UIResourceDisplay::ShowResources(const SharedList<GameplayResourcePack>& packs) {
    for (const Handle<UIMiniResourceBar>& bar : activeResourceBars) {
        if (!bar) continue;
        // Hiding first takes the old bar out of view whenever the destruction takes effect.
        bar->GetNode().SetActive(false);
        bar->GetNode().Destroy();
    }
    activeResourceBars.clear();
    if (packs.empty()) return;

    for (const GameplayResourcePack& pack : packs) {
        activeResourceBars.emplace_back(Instantiate(*resourceTemplate, resourceContainer.Get()))->Init(pack);
    }
    if (!horizontalLayoutGroup) return;
    horizontalLayoutGroup->SetEnabled(true);
    horizontalLayoutGroup->Rebuild();
}

void UIKeyItemDisplay::ShowKeyItems(const SharedList<KeyItem>& items) const {
    const auto infos = Oxa::ServicesStorage::GetService<KeyItemsInfoSO>();
    // Only the first item is considered. A zero count, an empty list, a missing service or an
    // unknown type all hide the container.
    const KeyItemInfo* info =
        infos && !items.empty() && items[0].Count != 0 ? infos->GetItemInfo(items[0].Type) : nullptr;
    container->SetActive(info != nullptr);
    if (info) iconImage->SetSprite(info->icon);
}

}  // namespace Tarvenhold::Pivot
