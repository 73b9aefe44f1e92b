#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/content/fields.h"
#include "model/economy/info_table.h"
#include "model/enums.h"

namespace engine::ui {
class Sprite;
}

namespace Tarvenhold::Pivot {

struct KeyItemInfo {
    KeyItemType type = KeyItemType::Key;
    engine::Handle<engine::ui::Sprite> icon;
    ENGINE_FIELDS(KeyItemInfo, type, icon)
};

/// How each key item looks. A service.
class KeyItemsInfoSO final : public engine::Asset {
public:
    /// Builds the look-up table.
    KeyItemsInfoSO* Init();
    /// Null, with a warning, for a type that is not listed.
    const KeyItemInfo* GetItemInfo(KeyItemType type) const;

private:
    InfoTable<KeyItemType, KeyItemInfo, &KeyItemInfo::type> itemInfoDict;

    std::vector<KeyItemInfo> itemInfos;
    ENGINE_FIELDS(KeyItemsInfoSO, itemInfos)
};

}  // namespace Tarvenhold::Pivot
