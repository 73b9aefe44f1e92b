#pragma once

#include "engine/content/asset.h"
#include "model/economy/info_table.h"
#include "model/enums.h"

namespace engine::ui {
class Sprite;
}

namespace Tarvenhold {

class SpreadItem;

struct CurrencyInfo {
    CurrencyType currencyType = CurrencyType::Soft;
    engine::Handle<engine::ui::Sprite> icon;
    /// Templates of what flies when this currency is spread.
    std::vector<engine::Handle<SpreadItem>> spreadItems;
    ENGINE_FIELDS(CurrencyInfo, currencyType, icon, spreadItems)
};

/// How each currency looks. A service.
class CurrenciesInfoSO final : public engine::Asset {
public:
    /// Builds the look-up table.
    CurrenciesInfoSO* Init();
    /// Null, with a warning, for a currency that is not listed.
    const CurrencyInfo* GetCurrencyInfo(CurrencyType type) const;

private:
    InfoTable<CurrencyType, CurrencyInfo, &CurrencyInfo::currencyType> currencyToInfo;

    std::vector<CurrencyInfo> currencyInfos;
    ENGINE_FIELDS(CurrenciesInfoSO, currencyInfos)
};

namespace CurrencyTypeEx {
engine::Handle<engine::ui::Sprite> GetIcon(CurrencyType type);
}

}  // namespace Tarvenhold
