/*
 * Pays the player for one eaten enemy. The reward's key items, currencies, experience, gameplay
 * packs and stat upgrades are handed on in that order, and then the hub event, the experience text
 * and the sound follow. The reward arrives as a const reference, yet its key item list is emptied
 * on the way, so a second pass over the same reward gives no key items.
 */
#include "events/local/les_aggregator.h"
#include "events/ui_events.h"
#include "framework/managers/sound_manager.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/interactive/inventory.h"
#include "pivot/interactive/key_item_spawn_tracker.h"
#include "pivot/level/floating_texts_manager.h"
#include "pivot/player/player_ctrl.h"
#include "pivot/player/player_events.h"
#include "pivot/screens.h"
#include "toolkit/services_storage.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

constexpr float kLargestExpReducer = 100;
/// How far beyond the bar a money text stands, in the player's sizes.
constexpr float kMoneyTextOffset = 0.4F;
constexpr float kTemplateTextScale = -1;

}  // namespace

void PlayerCtrl::OnRecieveEnemyReward(const EnemyReward& reward) {
    TakeKeyItems(reward);
    TakeCurrencies(reward);
    // The clamp keeps the divisor between 1 and 100, so the stat can neither raise the reward nor
    // divide by zero. With 50 experience, a stat of 4 gives 12.5, and a stat of 0 counts as 1 and
    // gives 50.
    const float exp = reward.exp / Clamp(context->statsComparer[StatType::ExpReducer], 1, kLargestExpReducer);
    context->playerLevelCtrl->AddExp(exp);
    for (const GameplayResourcePack& pack : reward.gameplayResourcePacks) GameplayResourcePackEx::Transfer(pack);
    TakeStatRewards(reward);

    lESAggregator->Invoke(VosselPlayerEvents::OnEnemyEated);
    if (exp > 0) FloatingTextsManager::SpawnText(VosselFloatingText::ExpLabel, exp, Position(), LossyScale().y);
    CorvelFramework::SoundManager::Instance()->PlaySound(onFoodEatedSoundKey);
}

void PlayerCtrl::TakeKeyItems(const EnemyReward& reward) const {
    // The early return also spares the service lookup for a reward without key items. The tracker
    // is optional: without one the items still reach the inventory.
    if (reward.keyItems.empty()) return;
    const auto tracker = Oxa::ServicesStorage::GetService<KeyItemSpawnTracker>();
    for (const KeyItem& item : reward.keyItems.Clone()) {
        _inventory->AddItem(item.Type, item.Count);
        if (tracker) tracker->RecordSpawnedItem(reward.SpawnerID(), item.Type, 1);
    }
    // The list is the target's own, so that each item is handed out once.
    reward.keyItems.clear();
}

void PlayerCtrl::TakeCurrencies(const EnemyReward& reward) const {
    for (const CurrencyPack& pack : reward.currencyPacks) {
        CurrencyPackEx::Transfer(pack);
        // The transfer comes before this test, so packs of other types and amounts below 1 are
        // paid too, just without a text.
        if (pack.type != CurrencyType::Soft || pack.amount < 1) continue;
        // The offset grows with the player: at a z scale of 2 the text stands 0.8 in front of the
        // bar.
        const Vec3 place = hpTansform->Position() + kForward * (LossyScale().z * kMoneyTextOffset);
        FloatingTextsManager::SpawnText(VosselFloatingText::PlayerDNA_OnEnemyEat, pack.amount, place,
                                        kTemplateTextScale, 0, true, &GetNode());
    }
}

// Passes the upgrades on to the stats shop window. A tentacle upgrade is also raised on the hub,
// after the window has been sent its data.
void PlayerCtrl::TakeStatRewards(const EnemyReward& reward) const {
    for (const StatsLayer::StatData& stat : reward.statToAddPUpgradeLevel) {
        Oxa::UIEvents::SendData(Screens::PStatsShop, stat);
        if (stat.statType == StatType::TentaclesCount) lESAggregator->Invoke(VosselPlayerEvents::UpgradeTentacle);
    }
}

}  // namespace Tarvenhold::Pivot
