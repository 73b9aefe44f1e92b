#pragma once

#include <optional>
#include <string>

#include "engine/core/delegate.h"
#include "model/shop/player_upgrade_shop_so.h"

namespace Tarvenhold::Pivot {

/// What the quest bar shows.
struct QuestInfo {
    engine::Handle<engine::ui::Sprite> sprite;
    std::string desc;
    std::optional<IconStatStyle> specialColorScheme;
    ENGINE_FIELDS(QuestInfo, sprite, desc, specialColorScheme)
};

/// Hands a level quest to the game screen. Both callbacks end with the quest.
struct CustomQuestInfo {
    QuestInfo questInfo;
    engine::Delegate<bool()> QuestIsDoneCheckFunc;
    engine::Action OnQuestDoneAction;
};

}  // namespace Tarvenhold::Pivot
