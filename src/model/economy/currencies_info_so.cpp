/*
 * Indexes the listed currency infos by type and answers look-ups from that table, icons included.
 * Init must run before a look-up, because the list itself is not searched.
 */
#include "model/economy/currencies_info_so.h"

#include "engine/core/log.h"
#include "model/required_service.h"

using namespace engine;

namespace Tarvenhold {

CurrenciesInfoSO* CurrenciesInfoSO::Init() {
    currencyToInfo.Build(currencyInfos, [](CurrencyType type) {
        Log::Warning("[CurrenciesInfoSO] Contains duplicate info about: {}. Dublicate was ignored.", EnumName(type));
    });
    return this;
}

const CurrencyInfo* CurrenciesInfoSO::GetCurrencyInfo(CurrencyType type) const {
    const CurrencyInfo* info = currencyToInfo.Find(type);
    if (!info) {
        Log::Warning(
            "[CurrenciesInfoSO] Trying to get {} currency info, but it's not on the list. Please, add it in SO.",
            EnumName(type));
    }
    return info;
}

// An unlisted currency gives a null icon as well as the warning, so callers must be ready for
// null.
Handle<ui::Sprite> CurrencyTypeEx::GetIcon(CurrencyType type) {
    const CurrencyInfo* info = RequiredService<CurrenciesInfoSO>().GetCurrencyInfo(type);
    return info ? info->icon : nullptr;
}

}  // namespace Tarvenhold
