// A fuzz target for the game's own saved records: whatever the reader accepts as one of the files the game keeps
// must be written and read back the same.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/types.h"
#include "classic/player/player_save_position.h"
#include "engine/content/types.h"
#include "engine/storage/serializer.h"
#include "framework/saves/data_manager.h"
#include "framework/saves/user_custom_data.h"
#include "fuzz/corpus.h"
#include "model/economy/currencies.h"
#include "model/economy/gameplay_resources.h"
#include "model/economy/player_store.h"
#include "model/saving/save_load_manager.h"
#include "model/shop/stats_shop_context.h"
#include "model/stats/exp_level_base.h"
#include "model/tutorial/tutorial_base.h"
#include "pivot/interactive/interactive_objects_manager.h"
#include "pivot/interactive/inventory.h"
#include "pivot/interactive/key_item_spawn_tracker.h"
#include "pivot/player/player_last_position_save.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

/// The visual flags' file.
using Flags = OrderedSet<int>;

/// Read, write, read, write: the two writes must agree.
template <class T>
void RoundTrip(std::string_view bytes, const Losses& losses = {}) {
    T record;
    try {
        record = Deserialize<T>(bytes, losses);
    } catch (const StorageError&) {
        return;
    }
    const std::string written = Serialize(record);
    if (Serialize(Deserialize<T>(written)) != written) std::abort();
}

template <class T>
StoredObject Stored(T record) {
    return StoredObject(std::make_shared<T>(std::move(record)));
}

/// A save with a record of every class the game keeps, with values that are not the defaults.
std::shared_ptr<Tarvenhold::SaveLoadManager::SaveData> EveryRecord() {
    using namespace Tarvenhold;
    auto save = std::make_shared<SaveLoadManager::SaveData>();
    auto& records = save->keyToData;

    Currencies::Data money{std::make_shared<OrderedMap<CurrencyType, float>>(),
                           std::make_shared<OrderedMap<CurrencyType, float>>()};
    (*money.currencies)[CurrencyType::Soft] = 12.5F;
    (*money.totalSpendCurrencies)[CurrencyType::Soft] = 3;
    records["Currencies"] = Stored(money);
    GameplayResources::Data resources{std::make_shared<OrderedMap<GameplayResourceType, float>>(),
                                      std::make_shared<OrderedMap<GameplayResourceType, float>>()};
    records["GameplayResources"] = Stored(resources);
    records["StatsShopContext"] = Stored(StatsShopContext::Levels());
    LevelSaveData level;
    level.currLevel = 3;
    level.currExp = 41.5F;
    records["VosselPlayerLevel"] = Stored(level);
    PlayerStore::SaveData store;
    store.currStoreSize = 20;
    records["PlayerStore"] = Stored(store);
    records["PlayerSavePosition"] = Stored(Classic::PlayerSavePosition::Data{1.5F, -2, true});
    records["Tutorial"] = Stored(TutorSaveData{true, 2});

    using namespace Pivot;
    records["Inventory"] = Stored(Inventory::ItemList{InventoryItem{KeyItemType::Key, 2}});
    KeyItemSpawnTracker::Data tracker{std::make_shared<KeyItemSpawnTracker::CountsByTemplate>()};
    (*tracker.SpawnedItems)[11][KeyItemType::Key] = 1;
    records["KeyItemSpawnTracker"] = Stored(tracker);
    records["InteractiveObjects"] = Stored(InteractiveObjectsManager::States{{7, true}});
    records["PlayerLastPositionSave"] = Stored(Vector3Serializable{1, 2, -3.25F});
    return save;
}

}  // namespace

/// Registers the game's records, and leaves one file of each kind that the game keeps in the corpus folder, the last
/// argument.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    TypeRegistry types;
    app::RegisterGameTypes(types);
    const std::optional<fs::path> corpus = fuzz::CorpusFolder(*argc, *argv);
    if (!corpus) return 0;
    const auto write = [&corpus](const char* name, const std::string& bytes) {
        std::ofstream(*corpus / name, std::ios::binary) << bytes;
    };
    write("data.s", Serialize(EveryRecord()));
    write("VisualFlags.s", Serialize(Flags{5, -2, 1 << 30}));
    write("phaseData", Serialize(CorvelFramework::PhaseData{4, 17}));
    write("settings", Serialize(CorvelFramework::SettingsData{false, true}));
    write("userData", Serialize(CorvelFramework::UserCustomData{}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    using SaveData = std::shared_ptr<Tarvenhold::SaveLoadManager::SaveData>;
    RoundTrip<SaveData>(bytes);
    // As the game reads it, keeping what it can.
    RoundTrip<SaveData>(
        bytes, {.onLostRecord = [](const std::string&, const std::string&) {}, .onDamage = [](const std::string&) {}});
    RoundTrip<Flags>(bytes);
    RoundTrip<std::shared_ptr<CorvelFramework::PhaseData>>(bytes);
    RoundTrip<std::shared_ptr<CorvelFramework::SettingsData>>(bytes);
    RoundTrip<std::shared_ptr<CorvelFramework::UserCustomData>>(bytes);
    return 0;
}
