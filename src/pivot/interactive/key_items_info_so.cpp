/*
 * Turns the listed item infos into a table keyed by type and answers look-ups from it. Init has to
 * run before GetItemInfo, since nothing else here fills the table.
 */
#include "pivot/interactive/key_items_info_so.h"

#include "engine/core/log.h"

namespace Tarvenhold::Pivot {

using namespace engine;

KeyItemsInfoSO* KeyItemsInfoSO::Init() {
    itemInfoDict.Build(itemInfos,
                       [](KeyItemType type) { Log::Warning("[KeyItemsInfoSO] Duplicate entry: {}", EnumName(type)); });
    return this;
}

const KeyItemInfo* KeyItemsInfoSO::GetItemInfo(KeyItemType type) const {
    const KeyItemInfo* info = itemInfoDict.Find(type);
    if (!info) Log::Warning("[KeyItemsInfoSO] Missing info for: {}", EnumName(type));
    return info;
}

}  // namespace Tarvenhold::Pivot
