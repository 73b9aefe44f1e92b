/*
 * Copies balances and spent totals between the ledger and the saved record. Loading closes with
 * FinishLoading whether or not a record was found.
 */
#include "model/economy/currencies.h"

namespace Tarvenhold {

engine::StoredObject Currencies::GetData() {
    return engine::StoredObject::Of(Data{ledger.balances, ledger.spent});
}

void Currencies::LoadData(const engine::StoredObject& record) {
    if (const std::shared_ptr<Data> data = RecordOf<Data>(record, SaveKey())) {
        ledger.balances = data->currencies;
        ledger.spent = data->totalSpendCurrencies;
    }
    ledger.FinishLoading();
}

}  // namespace Tarvenhold
