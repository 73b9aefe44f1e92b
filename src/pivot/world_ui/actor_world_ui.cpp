/*
 * Shows an actor's health, lock and rewards on a pooled bar that follows a pivot. Get fills in the
 * reward and shows stats and key items at once, while currencies and resources wait until
 * SetHpBarActive turns the health bar on. OnActivated wipes what an earlier use left behind. Each
 * change ends in RefreshShowing, which decides whether the whole bar needs to show.
 */
#include "pivot/world_ui/actor_world_ui.h"

#include <algorithm>

#include "pivot/world_ui/reward_displays.h"
#include "pivot/world_ui/ui_hp_bar.h"
#include "toolkit/pool/items_pool.h"

namespace Tarvenhold::Pivot {

using namespace engine;

Handle<ActorWorldUI> ActorWorldUI::Get(Handle<ActorWorldUI> prefab, Handle<Node> pivot, const EnemyReward& reward) {
    if (!prefab || !pivot) return nullptr;
    const Handle<ActorWorldUI> bar = Oxa::ItemsPool<ActorWorldUI>::Instance().GetItem(prefab);
    bar->Init(pivot);
    bar->currencyPacks = reward.currencyPacks;
    bar->gameplayResourcePacks = reward.gameplayResourcePacks;
    bar->keyItems = reward.keyItems;
    if (bar->rewardStatsPanel && !reward.statToAddPUpgradeLevel.empty()) {
        bar->rewardStatsPanel->GetNode().SetActive(true);
        bar->rewardStatsPanel->Init(reward.statToAddPUpgradeLevel);
    }
    if (bar->keyItemDisplay) bar->keyItemDisplay->ShowKeyItems(reward.keyItems);
    bar->RefreshShowing();
    return bar;
}

void ActorWorldUI::OnActivated() {
    WorldFollower::OnActivated();
    SetHpBarActive(false);
    SetIsLockedActive(false);
    if (rewardStatsPanel) rewardStatsPanel->GetNode().SetActive(false);
    currencyPacks = {};
    gameplayResourcePacks = {};
    keyItems = {};
    if (currencyDisplay) currencyDisplay->ShowCurrencies({});
    if (keyItemDisplay) keyItemDisplay->ShowKeyItems({});
    RefreshShowing();
}

void ActorWorldUI::SetHpBarActive(bool active) {
    if (!hpBar) return;
    hpBar->GetNode().SetActive(active);
    // Key items follow the health bar's state, and an empty list hides them. The stored list is
    // kept, so switching on again brings them back.
    if (keyItemDisplay) keyItemDisplay->ShowKeyItems(active ? keyItems : SharedList<KeyItem>());
    RefreshShowing();
    if (!active) return;
    hpBar->Init(false);
    if (currencyDisplay) currencyDisplay->ShowCurrencies(currencyPacks);
    if (resourceDisplay) resourceDisplay->ShowResources(gameplayResourcePacks);
}

void ActorWorldUI::SetHpBarHpPercent(float hpPercent, float maxHp) {
    if (!hpBar) return;
    // The first positive value turns the bar on; zero updates the fill but does not wake a hidden
    // bar.
    if (hpPercent > 0 && !hpBar->GetNode().IsActive()) SetHpBarActive(true);
    hpBar->SetHpFillValue(hpPercent, maxHp);
}

void ActorWorldUI::SetIsLockedActive(bool active) {
    if (lockedImage) lockedImage->SetActive(active);
    RefreshShowing();
}

// Everything it shows hangs below it.
void ActorWorldUI::RefreshShowing() {
    // Looks at direct children only, so it has to run after their active state changes.
    SetShowing(std::ranges::any_of(GetNode().Children(), &Node::IsActive));
}

}  // namespace Tarvenhold::Pivot
