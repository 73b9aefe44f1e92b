/*
 * Counts the player's materials by type, in one wallet for what is owned and one for what lies in
 * the cargo. Both hand the arithmetic to a `Ledger`, which raises `OnResourceChange` after it has
 * stored a new balance. They differ only in the key that they are saved under.
 */
#pragma once

#include "model/economy/ledger.h"
#include "model/enums.h"
#include "model/saving/auto_save_load.h"

namespace Tarvenhold {

/// Somewhere that collected materials are kept; it works as `IPlayerCurrency` does.
class IPlayerGameplayResources {
public:
    virtual ~IPlayerGameplayResources() = default;

    virtual float GetBalance(GameplayResourceType type) const = 0;
    virtual float Withdraw(GameplayResourceType type, float amount) = 0;
    virtual void Transfer(GameplayResourceType type, float amount) = 0;

    // Carries the new balance, not the difference.
    engine::Event<GameplayResourceType, float> OnResourceChange;
};

/// The player's saved materials. A service.
class GameplayResources : public AutoSaveLoadClass, public IPlayerGameplayResources {
public:
    struct Data {
        Ledger<GameplayResourceType>::Amounts resources;
        Ledger<GameplayResourceType>::Amounts totalSpendResources;
        ENGINE_STORED("Tarvenhold.Economy.GameplayResources+Data", resources, totalSpendResources)
    };

    static const std::vector<GameplayResourceType>& GameplayResourceTypes() {
        return engine::EnumValues<GameplayResourceType>();
    }

    float GetBalance(GameplayResourceType type) const override { return ledger.Balance(type); }
    // Grows with what `Withdraw` really took; a `Transfer` does not lower it.
    float GetTotalSpended(GameplayResourceType type) const { return ledger.TotalSpent(type); }
    // Takes no more than there is and returns what it took: asking for 10 with a balance of 4
    // gives 4.
    float Withdraw(GameplayResourceType type, float amount) override { return ledger.Withdraw(type, amount); }
    void Transfer(GameplayResourceType type, float amount) override { ledger.Transfer(type, amount); }

    std::string SaveKey() const override { return "GameplayResources"; }
    engine::StoredObject GetData() override;
    void LoadData(const engine::StoredObject& record) override;

private:
    // Holds a reference to the event, which exists by then because base classes are constructed
    // before members.
    Ledger<GameplayResourceType> ledger{OnResourceChange};
};

/// The materials in the cargo.
class PlayerStoreGameplayResources final : public GameplayResources {
public:
    // `LoadData` looks its record up by this key, so it must differ from the base wallet's.
    std::string SaveKey() const override { return "PlayerStoreGameplayResources"; }
};

}  // namespace Tarvenhold
