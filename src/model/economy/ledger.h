#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/math/math.h"

namespace Tarvenhold {

/// The bookkeeping of a wallet: a balance and a withdrawn total for each value of an enumeration.
/// A type without an entry counts as 0.
template <class Type>
class Ledger {
public:
    /// Shared with the saved record.
    using Amounts = std::shared_ptr<engine::OrderedMap<Type, float>>;

    /// `changed` is the wallet's own event, raised with each new balance.
    explicit Ledger(const engine::Event<Type, float>& changed) : changed(changed) {}
    Ledger(const Ledger&) = delete;

    float Balance(Type type) const { return balances ? balances->ValueOr(type) : 0; }
    float TotalSpent(Type type) const { return spent ? spent->ValueOr(type) : 0; }

    void Transfer(Type type, float amount) {
        SetBalance(type, engine::Clamp(Balance(type) + amount, 0, engine::kLargestFloat));
    }

    float Withdraw(Type type, float amount) {
        amount = std::min(amount, Balance(type));
        Entry(spent, type) += amount;
        SetBalance(type, Balance(type) - amount);
        return amount;
    }

    /// After a load: brings each amount into the range that transfers keep, starts each missing map at zero, and
    /// announces the balances it set. Only a damaged file holds an amount out of range, and one that is no number
    /// would stay so whatever is added.
    void FinishLoading() {
        for (Amounts* amounts : {&balances, &spent}) {
            if (!*amounts) continue;
            for (auto& [type, amount] : **amounts) {
                if (engine::IsAmount(amount)) continue;
                amount = std::isnan(amount) ? 0 : engine::Clamp(amount, 0, engine::kLargestFloat);
                if (amounts == &balances) changed(type, amount);
            }
        }
        for (Amounts* amounts : {&balances, &spent}) {
            if (*amounts) continue;
            for (Type type : engine::EnumValues<Type>()) {
                Entry(*amounts, type) = 0;
                changed(type, 0);
            }
        }
    }

    Amounts balances;
    Amounts spent;

private:
    static float& Entry(Amounts& amounts, Type type) {
        if (!amounts) amounts = std::make_shared<engine::OrderedMap<Type, float>>();
        return (*amounts)[type];
    }

    void SetBalance(Type type, float balance) {
        Entry(balances, type) = balance;
        changed(type, balance);
    }

    const engine::Event<Type, float>& changed;
};

}  // namespace Tarvenhold
