#pragma once

#include <memory>

#include "classic/player/player_context.h"
#include "engine/content/fields.h"
#include "toolkit/singleton/singleton_component.h"

namespace engine {
class Camera;
}
namespace Tarvenhold {
class BoostersContext;
class Currencies;
class CurrenciesInfoSO;
class NumbersFormatSO;
class PlayerUpgradeShopSO;
class SaveLoadManager;
class StatsShopContext;
}  // namespace Tarvenhold

namespace Tarvenhold::Classic {

class ADsSettingsSO;

/// The root of the classic edition: builds its model from the save file, and outlives the scene.
/// It comes first in the scene, because the other objects read it when they are created.
class GameContext final : public Oxa::SingletonComponent<GameContext> {
public:
    /// These five throw on a context that has built nothing.
    SaveLoadManager& GetSaveLoadManager() const { return *saveLoadManager; }
    Currencies& GetCurrencies() const { return *currencies; }
    PlayerContext& Player() const { return *player; }
    BoostersContext& GetBoostersContext() const { return *boostersContext; }
    StatsShopContext& GetStatsShopContext() const { return *statsShopContext; }

    engine::Handle<engine::Camera> MainCamera() const { return mainCamera; }
    NumbersFormatSO& NumFormats() const { return *numbersFormatSO; }
    CurrenciesInfoSO& CurrenciesInfo() const { return *currenciesInfoSO; }
    PlayerUpgradeShopSO& PStatShop() const { return *playerUpgradeShopSO; }
    ADsSettingsSO& ADsSettings() const { return *aDsSettingsSO; }

private:
    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { Save(); }
    void BuildModel();
    void Save() const;

    // Owned by the services.
    engine::Handle<SaveLoadManager> saveLoadManager;
    engine::Handle<Currencies> currencies;
    engine::Handle<PlayerContext> player;
    engine::Handle<BoostersContext> boostersContext;
    engine::Handle<StatsShopContext> statsShopContext;
    engine::Handle<engine::Camera> mainCamera;

    engine::Handle<PlayerSettingsSO> playerSettings;
    engine::Handle<NumbersFormatSO> numbersFormatSO;
    engine::Handle<PlayerUpgradeShopSO> playerUpgradeShopSO;
    engine::Handle<CurrenciesInfoSO> currenciesInfoSO;
    engine::Handle<ADsSettingsSO> aDsSettingsSO;
    ENGINE_FIELDS(GameContext, playerSettings, numbersFormatSO, playerUpgradeShopSO, currenciesInfoSO, aDsSettingsSO)
};

/// Turns a sign so that it looks away from the main camera, which is how it reads.
void FaceMainCamera(engine::Node& sign);

}  // namespace Tarvenhold::Classic
