/*
 * Makes the classic types known to the registry it is given, in one run of calls without
 * conditions. Enums go through AddEnum and the classes through Add, while one stored data type has
 * a call of its own. The includes bring in full definitions, also of types that a registered class
 * only declares and holds by handle, such as the WorldText of Gate.
 */
#include "classic/types.h"

#include "classic/boosters/ad_booster_place.h"
#include "classic/boosters/ad_boosters_ctrl.h"
#include "classic/boosters/ui_booster_ad_screen.h"
#include "classic/boosters/ui_boosters_panel_ctrl.h"
#include "classic/enemies/enemy_ctrl.h"
#include "classic/enemies/spawn_enemies_area.h"
#include "classic/player/morti_skin_ctrl.h"
#include "classic/player/player_ctrl.h"
#include "classic/player/player_spread_ctrl.h"
#include "classic/player/radius_arrow_to_target.h"
#include "classic/scene/ads_settings_so.h"
#include "classic/scene/game_context.h"
#include "classic/scene/tarven_scene_ctrl.h"
#include "classic/scene/ui_manager.h"
#include "classic/screens/ui_auto_game_reward.h"
#include "classic/screens/ui_cargo_bar.h"
#include "classic/screens/ui_game_screen.h"
#include "classic/screens/ui_no_ads_screen.h"
#include "classic/screens/ui_pstats_shop_screen.h"
#include "classic/structures/converter_hub.h"
#include "classic/structures/gate.h"
#include "classic/structures/gates_ctrl.h"
#include "classic/tutorials/first_buy_in_shop_tutorial.h"
#include "classic/tutorials/first_enter_tutorial.h"
#include "classic/widgets/ui_converter_tip.h"
#include "classic/widgets/ui_floating_text.h"
#include "classic/widgets/ui_hp_bar.h"
#include "classic/widgets/ui_player_convert_currency.h"
#include "engine/animation/tail_chain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/types.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/storage/serializer.h"
#include "engine/ui/button.h"
#include "events/local/les_aggregator.h"
#include "model/attack/player_targets_detector.h"
#include "model/attack/player_tentacle.h"
#include "model/attack/tentacle_data.h"
#include "model/boosters/ad_booster_component.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "model/shop/ui_stat_upgrade_item.h"
#include "model/world/visible_control.h"
#include "pivot/world_ui/mini_bars.h"
#include "pivot_ui/controls/ui_currency_panel.h"
#include "toolkit/animation/coroutine_animation.h"

using namespace engine;

namespace Tarvenhold::Classic {

void RegisterClassicTypes(TypeRegistry& types) {
    // The registry is not passed here, so calling this function for a second registry would repeat
    // this registration as well.
    RegisterStored<PlayerSavePosition::Data>();
    types.AddEnum<EnemyBehaviors>();
    types.AddEnum<PlayerMovement>();

    types.Add<TarvenholdData>();
    types.Add<ADsSettingsSO>();
    types.Add<PlayerSettingsSO>();

    // Alphabetical, like the UI group below, which makes a missing type easy to spot.
    types.Add<ADBoosterPlace>();
    types.Add<ADBoostersCtrl>();
    types.Add<ConverterHub>();
    types.Add<EnemyCtrl>();
    types.Add<EnemyWaypoints>();
    types.Add<ExecuteSystem>();
    // The two tutorials are added as concrete classes; their base, TutorialBase, has no entry
    // here.
    types.Add<FirstBuyInShopTutorial>();
    types.Add<FirstEnterTutorial>();
    types.Add<GameContext>();
    types.Add<Gate>();
    types.Add<GatesCtrl>();
    types.Add<MortiSkinCtrl>();
    types.Add<PlayerCtrl>();
    types.Add<PlayerSkin>();
    // SpreadCtrlBase has no entry in this list either.
    types.Add<PlayerSpreadCtrl>();
    types.Add<RadiusArrowToTarget>();
    types.Add<SpawnEnemiesArea>();
    types.Add<TarvenSceneCtrl>();

    types.Add<UIAutoGameReward>();
    types.Add<UIBoosterADScreen>();
    types.Add<UIBoostersPanelCtrl>();
    types.Add<UIBoosterView>();
    types.Add<UICargoBar>();
    types.Add<UIConverterTip>();
    types.Add<UIFloatingText>();
    // Of the widget classes this screen holds, UIAutoGameReward, UIBoostersPanelCtrl and
    // UICargoBar are added here too, but UICurrencyPanel and UIProgressBar are not.
    types.Add<UIGameScreen>();
    types.Add<UIHpBar>();
    types.Add<UIManager>();
    types.Add<UINoAdsScreen>();
    types.Add<UIPlayerConvertCurrency>();
    // Its rows are UIStatUpgradeItem objects, a type whose header is included above but which is
    // not added here.
    types.Add<UIPStatsShopScreen>();
}

}  // namespace Tarvenhold::Classic
