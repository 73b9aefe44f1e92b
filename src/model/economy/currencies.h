#pragma once

#include "model/economy/ledger.h"
#include "model/enums.h"
#include "model/saving/auto_save_load.h"

namespace Tarvenhold {

/// Somewhere that money is kept.
class IPlayerCurrency {
public:
    virtual ~IPlayerCurrency() = default;

    virtual float GetBalance(CurrencyType type) const = 0;
    /// Takes at most the balance, and returns what it took.
    virtual float Withdraw(CurrencyType type, float amount) = 0;
    /// Adds a signed amount; the balance stops at 0.
    virtual void Transfer(CurrencyType type, float amount) = 0;

    /// Carries the new balance.
    engine::Event<CurrencyType, float> OnCurrencyChange;
};

/// The player's saved money. A service.
class Currencies : public AutoSaveLoadClass, public IPlayerCurrency {
public:
    struct Data {
        Ledger<CurrencyType>::Amounts currencies;
        Ledger<CurrencyType>::Amounts totalSpendCurrencies;
        ENGINE_STORED("Tarvenhold.Economy.Currencies+Data", currencies, totalSpendCurrencies)
    };

    static const std::vector<CurrencyType>& CurrencyTypes() { return engine::EnumValues<CurrencyType>(); }

    float GetBalance(CurrencyType type) const override { return ledger.Balance(type); }
    float GetTotalSpended(CurrencyType type) const { return ledger.TotalSpent(type); }
    float Withdraw(CurrencyType type, float amount) override { return ledger.Withdraw(type, amount); }
    void Transfer(CurrencyType type, float amount) override { ledger.Transfer(type, amount); }

    std::string SaveKey() const override { return "Currencies"; }
    engine::StoredObject GetData() override;
    /// Without a record the balances stay, which is how money survives a progress reset.
    void LoadData(const engine::StoredObject& record) override;

private:
    Ledger<CurrencyType> ledger{OnCurrencyChange};
};

/// The money in the cargo.
class PlayerStoreCurrencies final : public Currencies {
public:
    std::string SaveKey() const override { return "PlayerStoreCurrencies"; }
};

}  // namespace Tarvenhold
