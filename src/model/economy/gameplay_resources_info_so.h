#pragma once

#include "engine/content/asset.h"
#include "model/economy/info_table.h"
#include "model/enums.h"

namespace engine::ui {
class Sprite;
}

namespace Tarvenhold {

struct GameplayResourceInfo {
    GameplayResourceType resourceType = GameplayResourceType::Medicine;
    engine::Handle<engine::ui::Sprite> icon;
    ENGINE_FIELDS(GameplayResourceInfo, resourceType, icon)
};

/// How each gameplay resource looks. A service.
class GameplayResourcesInfoSO final : public engine::Asset {
public:
    /// Builds the look-up table.
    GameplayResourcesInfoSO* Init();
    /// Null, with a warning, for a resource that is not listed.
    const GameplayResourceInfo* GetResourceInfo(GameplayResourceType type) const;

private:
    InfoTable<GameplayResourceType, GameplayResourceInfo, &GameplayResourceInfo::resourceType> resourceToInfo;

    std::vector<GameplayResourceInfo> resourceInfos;
    ENGINE_FIELDS(GameplayResourcesInfoSO, resourceInfos)
};

namespace GameplayResourceTypeEx {
engine::Handle<engine::ui::Sprite> GetIcon(GameplayResourceType type);
}

}  // namespace Tarvenhold
