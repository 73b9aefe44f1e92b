/*
 * Adds the shop, offer, rage and tutorial classes to the engine's type registry in a single call.
 * The shop screen is the one entry that also registers methods, PauseGame and ResumeGame, under
 * text names.
 */
#include "pivot_ui/shop/types.h"

#include "engine/content/types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "model/shop/ui_stat_upgrade_item.h"
#include "pivot/world_ui/ui_upgrade_stat_ico.h"
#include "pivot_ui/offers/ui_interactive_reward.h"
#include "pivot_ui/rage/ui_rage_mode_charge_reward.h"
#include "pivot_ui/shop/ui_pstats_shop_button.h"
#include "pivot_ui/shop/ui_pstats_shop_screen.h"
#include "pivot_ui/shop/ui_reward_currency.h"
#include "pivot_ui/shop/ui_upgrades_view.h"
#include "pivot_ui/tutorials/rage_mode_tutorial_component.h"
#include "pivot_ui/tutorials/shop_tutorial_tutorial_component.h"
#include "pivot_ui/tutorials/tutorial_screens.h"

namespace Tarvenhold::Pivot {

void RegisterShopTypes(engine::TypeRegistry& types) {
    // The strings are separate from the C++ identifiers: renaming a method leaves its registered
    // name as it was, and changing a string breaks whatever looks the method up by that name.
    types.Add<UIPStatsShopScreen>()
        .Method("PauseGame", &UIPStatsShopScreen::PauseGame)
        .Method("ResumeGame", &UIPStatsShopScreen::ResumeGame);
    types.Add<UIPStatsShopButton>();
    types.Add<UIRewardCurrency>();
    types.Add<UIUpgradesView>();

    types.Add<UIInteractiveReward>();
    types.Add<UIRageModeChargeReward>();
    types.Add<UIRageModeReward>();

    types.Add<RageModeTutorialComponent>();
    types.Add<RageModeTutorialScreen>();
    types.Add<ShopTutorialScreen>();
    types.Add<ShopTutorialTutorialComponent>();
}

}  // namespace Tarvenhold::Pivot
