/*
 * Makes the level's classes known to the engine in one call. Three stored data types are
 * registered through a separate template call, and the rest are added one by one to the registry
 * that the caller passes in. Those range from phase data and the asset that holds the world to the
 * scene module that plays it. Each class is given as a template argument, so adding one takes a
 * line here and the header that defines it.
 */
#include "pivot/level/types.h"

#include "engine/content/types.h"
#include "engine/render/light.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/storage/serializer.h"
#include "engine/ui/sprite.h"
#include "model/attack/player_tentacle.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/gameplay_resources_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "model/world/visible_control.h"
#include "pivot/boot/rage_mode_settings_so.h"
#include "pivot/boot/vossel_data_boot.h"
#include "pivot/boot/vossel_player_settings_so.h"
#include "pivot/enemies/stage_edible_object.h"
#include "pivot/interactive/interactive_objects_manager.h"
#include "pivot/interactive/inventory.h"
#include "pivot/interactive/key_item_spawn_tracker.h"
#include "pivot/interactive/key_items_info_so.h"
#include "pivot/level/anim_clip_event_dispatcher.h"
#include "pivot/level/camera_resizer_field_of_view.h"
#include "pivot/level/floating_texts_manager.h"
#include "pivot/level/guid_component.h"
#include "pivot/level/renderer_layer.h"
#include "pivot/level/stage_ctrl.h"
#include "pivot/level/stage_env_object.h"
#include "pivot/level/vossel_scene_ctrl.h"
#include "pivot/level/vossel_stages_so.h"
#include "pivot/player/player_model_skin.h"
#include "pivot/spawn/spawn_area.h"
#include "pivot/spawn/spawn_enemies_planner.h"

namespace Tarvenhold::Pivot {

void RegisterLevelTypes(engine::TypeRegistry& types) {
    // These go in as template arguments alone, without `types`: they are nested data types of the
    // inventory, the interactive objects and the key item tracker, registered apart from the
    // classes below.
    engine::RegisterStored<Inventory::ItemList, InteractiveObjectsManager::States, KeyItemSpawnTracker::Data>();

    types.Add<IdleVosselData>();
    types.Add<KeyItemsInfoSO>();
    types.Add<RageModeSettingsSO>();
    types.Add<VosselPlayerSettingsSO>();
    types.Add<VosselStagesSO>();

    types.Add<AnimClipEventDispatcher>();
    types.Add<AreaSpawner>();
    types.Add<CameraResizerFieldOfView>();
    types.Add<FloatingTextsManager>();
    types.Add<GUIDComponent>();
    types.Add<RendererLayer>();
    types.Add<SpawnArea>();
    types.Add<SpawnEnemiesPlanner>();
    types.Add<StageCtrl>();
    types.Add<StageEnvObject>();
    types.Add<StageSpawnerCtrl>();
    types.Add<VosselDataBoot>();
    types.Add<VosselSceneCtrl>();
}

}  // namespace Tarvenhold::Pivot
