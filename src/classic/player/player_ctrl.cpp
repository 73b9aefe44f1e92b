/*
 * Joins the player's body to the PlayerContext that holds its health, stats, store and position.
 * Each fixed step runs the attack, then moves by the joystick and notes the position. Events on
 * the local hub bring in rewards and structure visits, while stats changes are passed on to the
 * detector, the movement and the health. SetSkin swaps the visible model and links its hub to this
 * one.
 */
#include "classic/player/player_ctrl.h"

#include "classic/player/player_spread_ctrl.h"
#include "classic/scene/game_context.h"
#include "classic/structures/converter_hub.h"
#include "classic/widgets/ui_player_convert_currency.h"
#include "engine/core/log.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/time.h"
#include "engine/ui/joystick.h"
#include "events/event_aggregator.h"
#include "events/local/les_aggregator.h"
#include "model/attack/player_targets_detector.h"
#include "model/economy/currencies.h"
#include "pivot/interactive/inventory.h"
#include "sdk/publisher.h"
#include "toolkit/services_storage.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void PlayerCtrl::OnCreate() {
    context = &GameContext::Instance().Player();
    joystick = context->Joystick;
    lESAggregator = GetComponent<LESAggregator>();
    targetsDetector = GetComponent<PlayerTargetsDetector>();
    playerSpreadCtrl = GetComponent<PlayerSpreadCtrl>();

    movement.Init(GetComponent<NavigationAgent>());
    playerAttack.Init(*this, context->statsComparer, *targetsDetector, *lESAggregator, *context->store, joystick);
    // Called by hand to apply the present stats; the subscription in OnEnable brings only later
    // changes.
    OnStatsChanged();

    lESAggregator->AddCodeEventListener<EnemyReward>(this, &PlayerCtrl::OnEnemyReward);
    lESAggregator->AddCodeEventListener<OnStructureEvent>(this, &PlayerCtrl::OnStructure);
    EventAggregator::AddListener<OnPreGameSave>(this, [this](const OnPreGameSave&) { RememberPosition(); });

    if (context->playerSavePosition->IsSaved()) movement.Warp(context->playerSavePosition->Position());
    // Comes after the attack's Init, because putting on a skin hands tentacles to the attack.
    SetSkin(sdk::Publisher::Instance().Config().playerSkinIndex);
}

void PlayerCtrl::OnEnable() {
    context->statsComparer.OnStatsChanged.Add(this, &PlayerCtrl::OnStatsChanged);
}

void PlayerCtrl::OnDisable() {
    context->statsComparer.OnStatsChanged.Remove(this, &PlayerCtrl::OnStatsChanged);
}

void PlayerCtrl::FixedUpdate() {
    // Runs before the check, so the attack goes on while movement is held back.
    playerAttack.OnFixedUpdate();
    if (!context->GlobalMovementAllow) return;
    movement.Move(joystick->Direction(), Time::kFixedDelta, true);
    RememberPosition();
}

bool PlayerCtrl::IsAlive() const {
    return !context->health.IsDead();
}

void PlayerCtrl::TakeDamage(float amount) {
    context->health.TakeDamage(amount);
}

void PlayerCtrl::TakeHeal(float amount) {
    context->health.TakeHeal(amount);
}

void PlayerCtrl::RememberPosition() const {
    context->playerSavePosition->SetPosition(Position());
}

void PlayerCtrl::OnStatsChanged() {
    const StatsComparer& stats = context->statsComparer;
    targetsDetector->SetDetectRadius(stats[StatType::AtkRadius]);
    movement.SetMoveSpeed(stats[StatType::MoveSpeed]);
    // Repeated on a change of any stat, not just of Hp.
    context->health.Init(stats[StatType::Hp]);
}

void PlayerCtrl::OnEnemyReward(const EnemyReward& reward) {
    PlayerStore& store = *context->store;
    // All or nothing: if the size does not fit, currency, items and experience are all forgone.
    if (!store.CanStore(reward.reqStoreSize)) return;

    for (const CurrencyPack& pack : reward.currencyPacks) store.StoredCurrencies().Transfer(pack.type, pack.amount);
    // The inventory is optional; without it the key items are skipped and the rest is still given.
    if (const Handle<Pivot::Inventory> inventory = ServicesStorage::GetService<Pivot::Inventory>()) {
        for (const KeyItem& item : reward.keyItems) inventory->AddItem(item.Type, item.Count);
    }
    context->playerLevel->AddExp(reward.exp);
    store.AddStoredSize(reward.reqStoreSize);
}

void PlayerCtrl::OnStructure(const OnStructureEvent& event) {
    if (event.type != OnStructureEvents::OnConvert_Enter) return;

    constexpr CurrencyType kMoney = CurrencyType::Soft;
    PlayerStore& store = *context->store;
    // The store's size and, below, its balance are read before the conversion at the end, so that
    // the effects show what was carried in.
    const bool coinsFly =
        playerSpreadCtrl && playerSpreadCtrl->Play(kMoney, store.CurrStoreSize(), event.structureSpreadPoint);
    // The structure's own hub hears of the visit only when the spread has really started.
    if (coinsFly && event.lESAggregator) event.lESAggregator->Invoke(OnStructureEvents::OnConvert_Enter);
    if (convertedEffect) convertedEffect->Play(store.StoredCurrencies().GetBalance(kMoney), kMoney);
    store.ConvertToRealCurrencies();
}

void PlayerCtrl::SetSkin(int index) {
    const auto skin = static_cast<PlayerSkins>(index);
    // An index outside the enum, say from the configuration, falls back to the skin of value 0.
    SetSkin(IsDefined(skin) ? skin : PlayerSkins{});
}

void PlayerCtrl::SetSkin(PlayerSkins skin) {
    // Emptied before anything else, so that Skin() does not hand out the old model, even if no
    // prefab is found below.
    if (const Handle<PlayerSkin> old = std::exchange(playerSkinModel, nullptr)) {
        // Unlinked while the old skin still exists, so the player's hub keeps no link to a
        // destroyed one.
        lESAggregator->RemoveComponent(old->lESAggregator.Get());
        old->GetNode().Destroy();
    }

    const int index = static_cast<int>(skin);
    const Handle<PlayerSkin> prefab = context->playerSettings->GetSkin(index);
    if (!prefab) {
        Log::Warning("Skin prefab with {} type is null. You should add prefab in PlayerSettingsSO at index: {}.",
                     EnumName(skin), index);
        // The player is left without a model here, as the old one is already gone.
        return;
    }

    // A rotatable skin hangs under the root that turns, others under the plain one.
    playerSkinModel = Instantiate(*prefab, &*(prefab->skinSettings.isRotatable ? rotModelRoot : modelRoot));
    playerAttack.SetTentacleSkin(playerSkinModel->skinSettings.hookTentaclePrefab);
    playerAttack.SetSkinTentaclesRoot(playerSkinModel->hookTentaclesRoot);
    lESAggregator->AddComponent(playerSkinModel->lESAggregator.Get());
    // Goes last, so that the attack has the new prefab and root, and the hubs are linked, before
    // the skin starts its own setup.
    playerSkinModel->OnInited(*this, colliders);
}

}  // namespace Tarvenhold::Classic
