/*
 * Counts the key items handed out, first by spawner ID and then by type, in nested ordered maps.
 * RecordSpawnedItem raises a count, GetSpawnedCount reads one, and LoadData replaces all of them
 * with the saved ones. Nothing here enforces a limit: the caller compares the count with its own
 * plan.
 */
#include "pivot/interactive/key_item_spawn_tracker.h"

#include <fmt/ranges.h>

#include "engine/math/math.h"
#include "pivot/category_log.h"

namespace Tarvenhold::Pivot {

using namespace engine;

std::string KeyItemSpawnTracker::CountsToString(const Counts& counts) {
    std::vector<std::string> pairs;
    for (const auto& [type, count] : counts) pairs.push_back(fmt::format("{}: {}", EnumName(type), count));
    return fmt::to_string(fmt::join(pairs, ", "));
}

void KeyItemSpawnTracker::RecordSpawnedItem(int spawnerID, KeyItemType type, int count) {
    // Indexing makes the entries for a spawner or type met for the first time. The reference lets
    // the next line update the count in place: 2 recorded and 1 more give 3.
    int& spawned = (*_spawnedItems)[spawnerID][type];
    spawned = AddSaturated(spawned, count);
    LogCounts(fmt::format("KEY ITEM RECORDED: SpawnerID={}, Type={}, Count={}", spawnerID, EnumName(type), count));
}

int KeyItemSpawnTracker::GetSpawnedCount(int spawnerID, KeyItemType type) const {
    // Find is used instead of indexing, so that asking about an unknown spawner adds no entry to
    // the map that gets saved.
    const Counts* counts = _spawnedItems->Find(spawnerID);
    return counts ? counts->ValueOr(type) : 0;
}

void KeyItemSpawnTracker::LoadData(const StoredObject& record) {
    const std::shared_ptr<Data> data = RecordOf<Data>(record, SaveKey());
    // Either the record or the map inside it can be missing. Both cases end with a fresh map,
    // because the other methods dereference _spawnedItems unchecked.
    _spawnedItems = data && data->SpawnedItems ? data->SpawnedItems : std::make_shared<CountsByTemplate>();
    if (data) return LogCounts("KEY ITEM TRACKER LOADED");
    LogItems("[KeyItem] TRACKER INIT: Нет данных для загрузки, трекер инициализирован пустым.");
}

void KeyItemSpawnTracker::LogCounts(std::string_view header) const {
    std::vector<std::string> lines;
    for (const auto& [id, counts] : *_spawnedItems)
        lines.push_back(fmt::format("SpawnerID {}: {}", id, CountsToString(counts)));
    LogItemsBlock(header, lines.empty() ? "Трекер пуст" : fmt::to_string(fmt::join(lines, "\n")));
}

}  // namespace Tarvenhold::Pivot
