/*
 * Enters the pivot UI's classes in the engine's type registry. One call does it all: the shop's
 * classes come first, through a function of their own, and the rest follow one by one in
 * alphabetical order.
 */
#include "pivot_ui/types.h"

#include "engine/content/types.h"
#include "engine/ui/sprite.h"
#include "pivot/world_ui/ui_upgrade_stat_ico.h"
#include "pivot_ui/boosters/ui_booster_offer_screen.h"
#include "pivot_ui/boosters/ui_boosters_panel.h"
#include "pivot_ui/controls/inventory_ui.h"
#include "pivot_ui/controls/resource_icon_pool.h"
#include "pivot_ui/controls/ui_currency_panel.h"
#include "pivot_ui/controls/ui_level_progress_bar.h"
#include "pivot_ui/controls/ui_progress_bar.h"
#include "pivot_ui/controls/ui_resources_panel.h"
#include "pivot_ui/quests/ui_quest_bar.h"
#include "pivot_ui/screens/fade_win_screen.h"
#include "pivot_ui/screens/ui_currency_reward.h"
#include "pivot_ui/screens/ui_game_screen.h"
#include "pivot_ui/screens/ui_go_to_next_level_screen.h"
#include "pivot_ui/screens/ui_player_input_screen.h"
#include "pivot_ui/shop/types.h"
#include "pivot_ui/ui_manager_vossel.h"

namespace Tarvenhold::Pivot {

// Each Add names one class, whose header must be included above. To register another, add its
// header and its line here, or in RegisterShopTypes if it belongs to the shop.
void RegisterPivotUiTypes(engine::TypeRegistry& types) {
    RegisterShopTypes(types);
    types.Add<FadeWinScreen>();
    types.Add<InventoryUI>();
    types.Add<ResourceIconPool>();
    types.Add<UIBoosterOfferScreen>();
    types.Add<UIBoosterPanelItem>();
    types.Add<UIBoostersPanel>();
    types.Add<UICurrencyPanel>();
    types.Add<UICurrencyReward>();
    types.Add<UIGameScreen>();
    types.Add<UIGoToNextLevelScreen>();
    types.Add<UIKeyItemElement>();
    types.Add<UILevelProgressBar>();
    // The chapter and stage items have their own lines, because adding the bar names only the bar.
    types.Add<UILevelProgressBar_ChapterItem>();
    types.Add<UILevelProgressBar_StageItem>();
    types.Add<UIManagerVossel>();
    types.Add<UIPlayerInputScreen>();
    types.Add<UIProgressBar>();
    types.Add<UIQuestBar>();
    types.Add<UIResourceRow>();
    types.Add<UIResourcesPanel>();
}

}  // namespace Tarvenhold::Pivot
