#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "toolkit/spread/spread_items_base_so.h"
#include "toolkit/spread/spread_settings.h"

namespace Oxa::inline ItemsSpread {

enum class SpreadState { Running, WaitForItemsDone, Complete };

// The caller's hooks are given one of these three records, and give back the one that is to count.
struct ItemPreCreateData {
    engine::Handle<SpreadItem> prefab;
    bool cancelSpawn = false;
    std::uint64_t spreadID = 0;
    int currencyType = 0;
    float currencyAmount = 0;
    std::shared_ptr<void> context;
};

struct ItemOnPathStartData {
    engine::Handle<SpreadItem> item;
    bool isSpawnParticle = false;
    float particleScaleMult = 1;
};

struct ItemOnPathEndData {
    engine::Handle<SpreadItem> item;
    bool isSpawnParticle = false;
    float particleScaleMult = 1;
};

template <class Record>
using SpreadHook = engine::Delegate<Record(Record)>;

/// One running spread.
class SpreadContext {
public:
    /// Counts down, moves the items, and spawns the next one when it is due.
    void Step(const engine::Node* defaultSpawnPoint);
    /// Without waiting, the items in flight end at once, and without their effect.
    void Disable(bool waitForItemsDone);
    /// Whether nothing more will happen.
    bool CheckComplete();
    /// Returns what is still in flight, and readies the context for another spread.
    void Reset();

    std::uint64_t spreadID = 0;
    SpreadState spreadState = SpreadState::Running;
    std::shared_ptr<void> itemContext;
    float spreadEndTimeLeft = 0;
    float nextSpawnTimeLeft = 0;
    engine::AnyEnum currencyType;
    engine::Handle<SpreadItemsTable> itemsPrefabsSO;
    OverrideSettings overrideSettings;
    std::shared_ptr<const FlightSettings> settings;
    engine::Handle<engine::Node> endTransform;
    SpreadHook<ItemPreCreateData> OnPreCreate;
    SpreadHook<ItemOnPathStartData> OnPathStart;
    SpreadHook<ItemOnPathEndData> OnPathEnd;

private:
    void MoveItems();
    void Place(SpreadItem& item) const;
    void SpawnIfDue(const engine::Node* defaultSpawnPoint);
    void Launch(const ItemPreCreateData& data, const engine::Node& spawnPoint);
    void EndItemAt(std::size_t index, bool withEffect);
    /// False for an item that has been destroyed, or that somebody else has returned to its pool.
    bool IsInFlight(const engine::Handle<SpreadItem>& item) const;

    /// In the order of spawning.
    std::vector<engine::Handle<SpreadItem>> itemsList;
};

}  // namespace Oxa::inline ItemsSpread
