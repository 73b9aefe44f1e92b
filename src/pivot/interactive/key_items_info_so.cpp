#include "pivot/interactive/key_items_info_so.h"

#include "engine/core/log.h"

namespace Tarvenhold::Pivot {

using namespace engine;

KeyItemsInfoSO* KeyItemsInfoSO::Init() {
    itemInfoDict.clear();
    for (const KeyItemInfo& info : itemInfos) {
        if (!itemInfoDict.TryAdd(info.type, &info))
            Log::Warning("[KeyItemsInfoSO] Duplicate entry: {}", EnumName(info.type));
    }
    return this;
}

const KeyItemInfo* KeyItemsInfoSO::GetItemInfo(KeyItemType type) const {
    const KeyItemInfo* info = itemInfoDict.ValueOr(type);
    if (!info) Log::Warning("[KeyItemsInfoSO] Missing info for: {}", EnumName(type));
    return info;
}

}  // namespace Tarvenhold::Pivot
