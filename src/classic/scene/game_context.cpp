/*
 * Builds the model in a fixed order, registers it with ServicesStorage, and saves it when the
 * application loses focus or quits. The save file is loaded before the saved objects are made, and
 * the booster layer joins the player's stats last, once both sides exist.
 */
#include "classic/scene/game_context.h"

#include "classic/player/player_save_position.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "model/boosters/boosters_context.h"
#include "model/economy/currencies.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "model/saved_keys.h"
#include "model/saving/save_load_manager.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "model/shop/stats_shop_context.h"
#include "model/stats/exp_level_base.h"
#include "toolkit/services_storage.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

namespace {

// The returned handle does not own the object; the shared pointer registered here keeps it alive
// after the caller's copy is gone.
template <class T>
Handle<T> Serve(std::shared_ptr<T> service) {
    ServicesStorage::Register<T>(service);
    return service.get();
}

}  // namespace

void GameContext::OnCreate() {
    SingletonComponent::OnCreate();
    // A second context stops here, so it neither loads the save again nor replaces the registered
    // services.
    if (&Instance() != this) return;

    BuildModel();
    ServicesStorage::Register<GameContext>(this);
    // The context outlives the scene but the camera may not, so the handle is fetched again after
    // each load.
    Scenes::Loaded().Add(this, [this](const std::string&) { mainCamera = Camera::Main(); });
}

void GameContext::BuildModel() {
    currenciesInfoSO->Init();
    saveLoadManager = Serve(std::make_shared<SaveLoadManager>());
    std::vector<SaveLoadManager::KnownKey> keys = ModelSaveKeys();
    // The two names added here must equal what SaveKey() returns in PlayerLevel and
    // PlayerSavePosition, and each type must be the one stored under that name.
    keys.push_back(SaveLoadManager::Key<LevelSaveData>("PlayerLevel"));
    keys.push_back(SaveLoadManager::Key<PlayerSavePosition::Data>("PlayerSavePosition"));
    saveLoadManager->WritesKeys(std::move(keys));
    saveLoadManager->Load();

    ServicesStorage::Register<NumbersFormatSO>(numbersFormatSO);
    ServicesStorage::Register<CurrenciesInfoSO>(currenciesInfoSO);
    ServicesStorage::Register<PlayerUpgradeShopSO>(playerUpgradeShopSO);
    currencies = Serve(MakeSaved<Currencies>());

    const auto playerContext = std::make_shared<PlayerContext>();
    playerContext->Init(*playerSettings);
    player = Serve(playerContext);
    // The same object under its interface, so code that knows just IPlayerContext shares the
    // player's state with the classic code.
    ServicesStorage::Register<IPlayerContext>(playerContext);

    boostersContext = Serve(std::make_shared<BoostersContext>());
    statsShopContext = Serve(MakeSaved<StatsShopContext>());
    player->statsComparer.AddLayer(boostersContext->BoostersStatsLayer());
}

void GameContext::OnApplicationFocus(bool focused) {
    if (!focused) Save();
}

void GameContext::Save() const {
    // Empty on a context that stopped early in OnCreate, which then has nothing to save.
    if (saveLoadManager) saveLoadManager->Save();
}

void FaceMainCamera(Node& sign) {
    if (const Handle<Camera> camera = GameContext::Instance().MainCamera()) {
        // Sign minus camera is the direction from the camera on through the sign. Without a main
        // camera the sign keeps its rotation.
        sign.SetRotation(LookRotation(sign.Position() - camera->GetNode().Position()));
    }
}

}  // namespace Tarvenhold::Classic
