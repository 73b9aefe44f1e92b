#pragma once

#include "model/economy/currencies.h"
#include "model/economy/gameplay_resources.h"

namespace Tarvenhold {

class StatsComparer;

/// The player's cargo hold: a saved fill against the `Capacity` stat, and the wallets of what is in it.
class PlayerStore final : public AutoSaveLoadClass {
public:
    struct SaveData {
        void Reset() { currStoreSize = 0; }

        float currStoreSize = 0;
        ENGINE_STORED("Tarvenhold.Player.PlayerStore+SaveData", currStoreSize)
    };

    explicit PlayerStore(StatsComparer& statsComparer);

    /// A whole number.
    float MaxStoreSize() const;
    float CurrStoreSize() const { return saveData->currStoreSize; }
    void SetCurrStoreSize(float size) { saveData->currStoreSize = size; }
    float AvailableStoreSize() const;
    bool CanStore(float size) const { return size <= AvailableStoreSize(); }
    /// The caller has checked that it fits.
    void AddStoredSize(float size);
    /// Empties the cargo and moves its money to the player's wallet. Resources stay where they are.
    void ConvertToRealCurrencies();
    void InvokeNoSpaceEvent() const { OnNoSpace(); }

    IPlayerCurrency& StoredCurrencies() const { return *storedCurrencies; }
    IPlayerGameplayResources& StoredGameplayResources() const { return *storedGameplayResources; }

    std::string SaveKey() const override { return "PlayerStore"; }
    engine::StoredObject GetData() override { return saveData; }
    void LoadData(const engine::StoredObject& record) override;

    /// The fill or the capacity may have changed.
    engine::Event<> OnStoreValueChanged;
    engine::Event<> OnNoSpace;

private:
    std::shared_ptr<SaveData> saveData = std::make_shared<SaveData>();
    std::shared_ptr<IPlayerCurrency> storedCurrencies;
    std::shared_ptr<IPlayerGameplayResources> storedGameplayResources;
    engine::Handle<StatsComparer> statsComparer;
};

}  // namespace Tarvenhold
