/*
 * Applies a pack to the registered wallet of its kind, so that callers need not fetch the service.
 * Nothing is kept here, and the pack itself is not changed.
 */
#include "model/economy/packs.h"

#include "model/economy/currencies.h"
#include "model/economy/gameplay_resources.h"
#include "model/required_service.h"

namespace Tarvenhold {

void CurrencyPackEx::Transfer(CurrencyPack pack) {
    RequiredService<Currencies>().Transfer(pack.type, pack.amount);
}

float CurrencyPackEx::Widthdraw(CurrencyPack pack) {
    return RequiredService<Currencies>().Withdraw(pack.type, pack.amount);
}

float CurrencyPackEx::GetBalance(CurrencyPack pack) {
    return RequiredService<Currencies>().GetBalance(pack.type);
}

void GameplayResourcePackEx::Transfer(GameplayResourcePack pack) {
    RequiredService<GameplayResources>().Transfer(pack.type, pack.amount);
}

// Returns what was really taken: a pack of 10 against a balance of 4 gives 4 and leaves 0.
float GameplayResourcePackEx::Withdraw(GameplayResourcePack pack) {
    return RequiredService<GameplayResources>().Withdraw(pack.type, pack.amount);
}

// Only the type matters; the pack's amount is not read.
float GameplayResourcePackEx::GetBalance(GameplayResourcePack pack) {
    return RequiredService<GameplayResources>().GetBalance(pack.type);
}

}  // namespace Tarvenhold
