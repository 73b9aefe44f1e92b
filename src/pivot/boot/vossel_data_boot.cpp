/*
 * Brings up the game's services in a fixed order. Creation prepares the pools and holds the first
 * load; the routine begun in Start waits frame by frame for the remote configuration, registers
 * everything and then releases the hold. Within the registration the logger and the save manager
 * come first, then the assets of the chosen balance set, then the saved models, and last the steps
 * that join them. Losing focus and quitting find the save manager through the same service
 * storage.
 */
#include "pivot/boot/vossel_data_boot.h"

#include "framework/logging/logger_service.h"
#include "framework/phaser/first_load.h"
#include "model/boosters/boosters_context.h"
#include "model/economy/currencies.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/gameplay_resources.h"
#include "model/economy/gameplay_resources_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "model/saved_keys.h"
#include "model/saving/save_load_manager.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "model/shop/stats_shop_context.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/boot/rage_mode_settings_so.h"
#include "pivot/boot/vossel_player_settings_so.h"
#include "pivot/interactive/interactive_objects_manager.h"
#include "pivot/interactive/inventory.h"
#include "pivot/interactive/key_item_spawn_tracker.h"
#include "pivot/interactive/key_items_info_so.h"
#include "pivot/level/vossel_stages_so.h"
#include "pivot/player/player_last_position_save.h"
#include "services/remote_config/remote_config_service.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using Oxa::ServicesStorage;
using Vinteral::RemoteConfigService;

namespace {

// For services whose state is kept in the save. Call it only after the save manager has loaded, or
// the new object has no record to take up.
template <class T>
void RegisterSaved() {
    ServicesStorage::Register<T>(MakeSaved<T>());
}

void SaveGame() {
    // Focus can be lost while the remote configuration is still awaited. No save manager is
    // registered then, and nothing is written.
    if (const auto saves = ServicesStorage::GetService<SaveLoadManager>()) saves->Save();
}

}  // namespace

void VosselDataBoot::OnCreate() {
    SingletonComponent::OnCreate();
    poolsMaster->Initialize();
    CorvelFramework::FirstLoad::Hold(*this);
}

void VosselDataBoot::Start() {
    // A second copy of the singleton is not the instance, so it does not register a second set of
    // services.
    if (&Instance() == this) StartRoutine(RegisterServicesWithPendingRemoteConfigs());
}

void VosselDataBoot::OnApplicationFocus(bool focused) {
    // A platform may end a program in the background without a quit call, so this can be the last
    // chance to save.
    if (!focused) SaveGame();
}

void VosselDataBoot::OnApplicationQuit() {
    SaveGame();
}

Routine VosselDataBoot::RegisterServicesWithPendingRemoteConfigs() {
    while (!RemoteConfigService::Instance()->IsRemoteConfigsReady()) co_await NextFrame();
    RegisterServices();
    // Comes last, so that the first level finds the services registered.
    CorvelFramework::FirstLoad::Release(*this);
}

namespace {

/// Those of `data.s`.
std::vector<SaveLoadManager::KnownKey> SaveKeys() {
    std::vector<SaveLoadManager::KnownKey> keys = ModelSaveKeys();
    // The same string as VosselPlayerLevel::SaveKey returns; change the two together.
    keys.push_back(SaveLoadManager::Key<LevelSaveData>("VosselPlayerLevel"));
    keys.push_back(SaveLoadManager::Key<Inventory::ItemList>("Inventory"));
    keys.push_back(SaveLoadManager::Key<KeyItemSpawnTracker::Data>("KeyItemSpawnTracker"));
    keys.push_back(SaveLoadManager::Key<InteractiveObjectsManager::States>("InteractiveObjects"));
    keys.push_back(SaveLoadManager::Key<Vector3Serializable>("PlayerLastPositionSave"));
    return keys;
}

}  // namespace

void VosselDataBoot::RegisterServices() {
    const auto logger = std::make_shared<CorvelFramework::LoggerService>();
    logger->Init(_loggerSettings);
    ServicesStorage::Register<CorvelFramework::LoggerService>(logger);

    // From here on every saved object loads its record as it is made.
    const auto saves = std::make_shared<SaveLoadManager>();
    ServicesStorage::Register<SaveLoadManager>(saves);
    saves->WritesKeys(SaveKeys());
    saves->Load();

    // A reference into balanceConfigs, so that list must not change while this method runs.
    const BalanceConfig& balance = ChooseBalance();
    RegisterAssets(balance);
    RegisterSaved<Currencies>();
    RegisterSaved<GameplayResources>();
    RegisterSaved<Inventory>();
    RegisterSaved<KeyItemSpawnTracker>();
    RegisterSaved<InteractiveObjectsManager>();
    // This makes the player's level through MakeSaved, so it too must follow the loading of the
    // saves.
    PlayerVosselContext& context = PlayerVosselContext::CreateService();
    ServicesStorage::Register<BoostersContext>(std::make_shared<BoostersContext>());
    RegisterSaved<StatsShopContext>();

    // The comparer already holds the debug layer from the context's constructor; the chosen set's
    // base stats join it.
    context.statsComparer.AddLayer(balance.playerSettings->InitialStatsLayer());
    // Needs the stages of the same balance set: their experience values become the level table,
    // against which the saved level is then read.
    context.playerLevelCtrl->Init(balance.stages->GetPlayerExp());
    uiManager->Initialize();
}

// A remote value of 2 picks the first set whose configKey is 2; if the keys are only 0 and 1, the
// set at index 0 is taken. Of two sets with the same key the earlier wins. The list must hold at
// least one set, since at(0) throws on an empty one.
const BalanceConfig& VosselDataBoot::ChooseBalance() const {
    const int key = RemoteConfigService::Instance()->GetConfigValue<int>(Vinteral::RemoteConfigKey::BalanceType);
    const auto chosen = std::ranges::find(balanceConfigs, key, &BalanceConfig::configKey);
    return chosen != balanceConfigs.end() ? *chosen : balanceConfigs.at(0);
}

void VosselDataBoot::RegisterAssets(const BalanceConfig& balance) const {
    ServicesStorage::Register<VosselStagesSO>(balance.stages);
    ServicesStorage::Register<PlayerUpgradeShopSO>(balance.upgradeShop);
    ServicesStorage::Register<VosselPlayerSettingsSO>(balance.playerSettings);
    ServicesStorage::Register<RageModeSettingsSO>(balance.rageModeSettings);
    ServicesStorage::Register<NumbersFormatSO>(numbersFormatSO);
    // This and the next two register what Init returns, so a lookup by type gets them with Init
    // already run.
    ServicesStorage::Register<CurrenciesInfoSO>(currenciesInfoSO->Init());
    ServicesStorage::Register<GameplayResourcesInfoSO>(gameplayResourcesInfoSO->Init());
    ServicesStorage::Register<KeyItemsInfoSO>(keyItemsInfoSO->Init());
}

}  // namespace Tarvenhold::Pivot
