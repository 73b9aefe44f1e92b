#pragma once

#include "events/windows/ui_manager.h"
#include "framework/logging/logger_settings.h"
#include "toolkit/pool/pools_master.h"
#include "toolkit/singleton/singleton_component.h"

namespace Tarvenhold {
class CurrenciesInfoSO;
class GameplayResourcesInfoSO;
class NumbersFormatSO;
class PlayerUpgradeShopSO;
}  // namespace Tarvenhold

namespace Tarvenhold::Pivot {

class KeyItemsInfoSO;
class RageModeSettingsSO;
class VosselPlayerSettingsSO;
class VosselStagesSO;

/// One balance set, and the value of the remote "BalanceType" that chooses it.
struct BalanceConfig {
    int configKey = 0;
    engine::Handle<VosselStagesSO> stages;
    engine::Handle<VosselPlayerSettingsSO> playerSettings;
    engine::Handle<PlayerUpgradeShopSO> upgradeShop;
    engine::Handle<RageModeSettingsSO> rageModeSettings;
    ENGINE_FIELDS(BalanceConfig, configKey, stages, playerSettings, upgradeShop, rageModeSettings)
};

/// Makes the edition's long-lived services once the remote configuration is ready, holding the first level back
/// until then. It also saves the game when the player leaves it.
class VosselDataBoot final : public Oxa::SingletonComponent<VosselDataBoot> {
private:
    void OnCreate() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    engine::Routine RegisterServicesWithPendingRemoteConfigs();
    void RegisterServices();
    const BalanceConfig& ChooseBalance() const;
    void RegisterAssets(const BalanceConfig& balance) const;

    /// The first is the default.
    std::vector<BalanceConfig> balanceConfigs;
    engine::Handle<NumbersFormatSO> numbersFormatSO;
    engine::Handle<CurrenciesInfoSO> currenciesInfoSO;
    engine::Handle<GameplayResourcesInfoSO> gameplayResourcesInfoSO;
    engine::Handle<KeyItemsInfoSO> keyItemsInfoSO;
    engine::Handle<Oxa::IUIManager> uiManager;
    engine::Handle<Oxa::PoolsMaster> poolsMaster;
    std::shared_ptr<CorvelFramework::LoggerSettings> _loggerSettings =
        std::make_shared<CorvelFramework::LoggerSettings>();
    ENGINE_FIELDS(VosselDataBoot, balanceConfigs, numbersFormatSO, currenciesInfoSO, gameplayResourcesInfoSO,
                  keyItemsInfoSO, uiManager, poolsMaster, _loggerSettings)
};

}  // namespace Tarvenhold::Pivot
