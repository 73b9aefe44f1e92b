/*
 * Weighs the cargo's fill against the capacity stat and turns its money into the player's own. The
 * fill is a number apart from the wallets, so whoever stores something has to update both.
 */
#include "model/economy/player_store.h"

#include <cmath>

#include "model/economy/packs.h"
#include "model/stats/stats_comparer.h"

using namespace engine;

namespace Tarvenhold {

PlayerStore::PlayerStore(StatsComparer& statsComparer)
    : storedCurrencies(MakeSaved<PlayerStoreCurrencies>()),
      storedGameplayResources(MakeSaved<PlayerStoreGameplayResources>()),
      statsComparer(&statsComparer) {
    // A stat change may alter the capacity, so listeners of the store hear of it too.
    statsComparer.OnStatsChanged.Add(this, [this] { OnStoreValueChanged(); });
}

float PlayerStore::MaxStoreSize() const {
    const float capacity = (*statsComparer)[StatType::Capacity];
    return static_cast<float>(std::isinf(capacity) ? std::numeric_limits<int>::min() : ToInt(capacity));
}

float PlayerStore::AvailableStoreSize() const {
    // The capacity can drop below the fill: 40 against 50 gives 0, not -10.
    return Clamp(MaxStoreSize() - CurrStoreSize(), 0, kLargestFloat);
}

void PlayerStore::AddStoredSize(float size) {
    saveData->currStoreSize += size;
    OnStoreValueChanged();
}

void PlayerStore::ConvertToRealCurrencies() {
    // The fill decides, not the wallet: at 0 nothing moves and no event is raised.
    if (CurrStoreSize() == 0) return;
    saveData->Reset();
    for (CurrencyType type : Currencies::CurrencyTypes()) {
        // A withdrawal is capped at the balance, so asking for the largest float takes everything.
        CurrencyPackEx::Transfer({type, storedCurrencies->Withdraw(type, kLargestFloat)});
    }
    // Comes last, so that listeners find the cargo already emptied.
    OnStoreValueChanged();
}

void PlayerStore::LoadData(const StoredObject& record) {
    if (std::shared_ptr<SaveData> stored = RecordOf<SaveData>(record, SaveKey())) {
        saveData = std::move(stored);
        // Only a damaged file holds such a fill, and in a cargo that is never sold it would stay.
        if (!IsAmount(saveData->currStoreSize)) saveData->currStoreSize = 0;
    } else {
        saveData->Reset();
    }
}

}  // namespace Tarvenhold
