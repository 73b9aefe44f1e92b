/*
 * Pairs a type with an amount as plain values, and offers functions that move such a pack in or
 * out of the player's wallets.
 */
#pragma once

#include "engine/content/fields.h"
#include "model/enums.h"

namespace Tarvenhold {

struct CurrencyPack {
    CurrencyType type = CurrencyType::Soft;
    float amount = 0;
    ENGINE_FIELDS(CurrencyPack, type, amount)
};

struct GameplayResourcePack {
    GameplayResourceType type = GameplayResourceType::Medicine;
    float amount = 0;
    ENGINE_FIELDS(GameplayResourcePack, type, amount)
};

// Counted in whole pieces, where the other packs hold fractions.
struct KeyItem {
    KeyItemType Type = KeyItemType::Key;
    int Count = 0;
    ENGINE_FIELDS(KeyItem, Type, Count)
};

/// A pack against the registered `Currencies`.
namespace CurrencyPackEx {
void Transfer(CurrencyPack pack);
float Widthdraw(CurrencyPack pack);
// Tells what the wallet holds of the pack's type, whatever the pack's own amount.
float GetBalance(CurrencyPack pack);
}  // namespace CurrencyPackEx

/// A pack against the registered `GameplayResources`.
namespace GameplayResourcePackEx {
void Transfer(GameplayResourcePack pack);
// The result may be less than the pack's amount, so count on it and not on the pack.
float Withdraw(GameplayResourcePack pack);
float GetBalance(GameplayResourcePack pack);
}  // namespace GameplayResourcePackEx

}  // namespace Tarvenhold
