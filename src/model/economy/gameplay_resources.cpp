/*
 * Saves and restores the material balances and withdrawn totals; the record shares the ledger's
 * maps and does not copy them.
 */
#include "model/economy/gameplay_resources.h"

namespace Tarvenhold {

engine::StoredObject GameplayResources::GetData() {
    return engine::StoredObject::Of(Data{ledger.balances, ledger.spent});
}

void GameplayResources::LoadData(const engine::StoredObject& record) {
    if (const std::shared_ptr<Data> data = RecordOf<Data>(record, SaveKey())) {
        ledger.balances = data->resources;
        ledger.spent = data->totalSpendResources;
    }
    // Runs without a record too, so that missing maps start at zero.
    ledger.FinishLoading();
}

}  // namespace Tarvenhold
