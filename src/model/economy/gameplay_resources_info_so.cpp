/*
 * Finds the look of a material by its type. `Init` has to run before the first look-up, since the
 * table starts empty, and `GetIcon` goes through the registered service.
 */
#include "model/economy/gameplay_resources_info_so.h"

#include "engine/core/log.h"
#include "model/required_service.h"

using namespace engine;

namespace Tarvenhold {

// Returns itself so that the call can be chained. The table points into `resourceInfos`, so a
// change to that list needs another `Init`.
GameplayResourcesInfoSO* GameplayResourcesInfoSO::Init() {
    resourceToInfo.Build(resourceInfos, [](GameplayResourceType type) {
        Log::Warning("[GameplayResourcesInfoSO] Duplicate info for resource: {}. Duplicate was ignored.",
                     EnumName(type));
    });
    return this;
}

const GameplayResourceInfo* GameplayResourcesInfoSO::GetResourceInfo(GameplayResourceType type) const {
    const GameplayResourceInfo* info = resourceToInfo.Find(type);
    if (!info) {
        Log::Warning(
            "[GameplayResourcesInfoSO] Trying to get {} resource info, but it's not on the list. Please, add it in SO.",
            EnumName(type));
    }
    return info;
}

Handle<ui::Sprite> GameplayResourceTypeEx::GetIcon(GameplayResourceType type) {
    const GameplayResourceInfo* info = RequiredService<GameplayResourcesInfoSO>().GetResourceInfo(type);
    // An unlisted resource gives a null icon, and the warning has been logged by then.
    return info ? info->icon : nullptr;
}

}  // namespace Tarvenhold
