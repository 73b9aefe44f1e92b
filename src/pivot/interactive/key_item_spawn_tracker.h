#pragma once

#include <memory>
#include <string>

#include "engine/core/ordered_map.h"
#include "model/enums.h"
#include "model/saving/auto_save_load.h"

namespace Tarvenhold::Pivot {

/// Remembers how many key items each template has handed out, so that none comes more often than planned. A service.
class KeyItemSpawnTracker final : public AutoSaveLoadClass {
public:
    using Counts = engine::OrderedMap<KeyItemType, int>;
    using CountsByTemplate = engine::OrderedMap<int, Counts>;

    struct Data {
        std::shared_ptr<CountsByTemplate> SpawnedItems;
        ENGINE_STORED("KV_Vossel.Economy.KeyItemSpawnTracker+Data", SpawnedItems)
    };

    /// "Key: 2, Map: 1"
    static std::string CountsToString(const Counts& counts);

    void RecordSpawnedItem(int spawnerID, KeyItemType type, int count);
    int GetSpawnedCount(int spawnerID, KeyItemType type) const;

    std::string SaveKey() const override { return "KeyItemSpawnTracker"; }
    engine::StoredObject GetData() override { return engine::StoredObject::Of(Data{_spawnedItems}); }
    void LoadData(const engine::StoredObject& record) override;

private:
    void LogCounts(std::string_view header) const;

    std::shared_ptr<CountsByTemplate> _spawnedItems = std::make_shared<CountsByTemplate>();
};

}  // namespace Tarvenhold::Pivot
