/*
 * Enters the component types of the world interface in the engine's type registry, one Add for
 * each class. The class headers are included because the templates are instantiated with the types
 * themselves. WorldFollower is absent, since it serves only as a base of listed classes.
 */
#include "pivot/world_ui/types.h"

#include "engine/content/types.h"
#include "pivot/world_ui/actor_world_ui.h"
#include "pivot/world_ui/mini_bars.h"
#include "pivot/world_ui/reward_displays.h"
#include "pivot/world_ui/ui_arrow_to_point.h"
#include "pivot/world_ui/ui_hp_bar.h"
#include "pivot/world_ui/ui_upgrade_stat_ico.h"
#include "pivot/world_ui/ui_world_obj_follow.h"

namespace Tarvenhold::Pivot {

void RegisterWorldUiTypes(engine::TypeRegistry& types) {
    types.Add<ActorWorldUI>();
    types.Add<UIArrowToPoint>();
    types.Add<UICurrencyDisplay>();
    types.Add<UIFollowObject>();
    types.Add<UIFollowStatsPanel>();
    types.Add<UIHpBar>();
    types.Add<UIKeyItemDisplay>();
    types.Add<UIMiniCurrencyBar>();
    types.Add<UIMiniResourceBar>();
    types.Add<UIResourceDisplay>();
    types.Add<UIUpgradeStatIco>();
    types.Add<WorldCanvas>();
}

}  // namespace Tarvenhold::Pivot
