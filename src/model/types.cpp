/*
 * Registers the model's stored records, enums, assets and components with the engine, in one call
 * to `RegisterModelTypes`. The records go through a free function template and the rest through
 * the registry passed in.
 */
#include "model/types.h"

#include "engine/animation/tail_chain.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/types.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/storage/serializer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "events/local/les_aggregator.h"
#include "events/local/les_events_channel.h"
#include "model/attack/player_targets_detector.h"
#include "model/attack/player_tentacle.h"
#include "model/attack/tentacle_data.h"
#include "model/attack/timers_updater.h"
#include "model/boosters/ad_booster_component.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/gameplay_resources_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "model/economy/player_store.h"
#include "model/economy/spread_item.h"
#include "model/flags/flags_storage_component.h"
#include "model/legs/venom_rotate_by_movement.h"
#include "model/legs/venom_tumor.h"
#include "model/legs/venome_model_ctrl.h"
#include "model/legs/venome_tentacle.h"
#include "model/saving/save_claim.h"
#include "model/shop/button_style.h"
#include "model/shop/stats_shop_context.h"
#include "model/shop/ui_stat_upgrade_item.h"
#include "model/stats/exp_level_base.h"
#include "model/tutorial/tutorial_base.h"
#include "model/world/camera_brain_alloc_fix.h"
#include "model/world/fixed_joint_linker.h"
#include "model/world/model_skin_events_component.h"
#include "model/world/transform_extention_component.h"
#include "model/world/visible_control.h"
#include "toolkit/utils/proxy_scene_object.h"

namespace Tarvenhold {

// Component headers may hold handles to types they only forward-declare: `ui_stat_upgrade_item.h`
// does so with `AudioClip`, `Button`, `Image` and `Text`. The engine headers included above supply
// the full definitions, so they have a use although nothing in this function names those types.
void RegisterModelTypes(engine::TypeRegistry& types) {
    // These are the records that get saved, not the classes that own them: `TutorialBase` hands
    // out a `TutorSaveData` and is itself not listed, being abstract through `OnInited`.
    engine::RegisterStored<Currencies::Data, GameplayResources::Data, LevelSaveData, PlayerStore::SaveData,
                           StatsShopContext::Levels, TutorSaveData>();

    types.AddEnum<OnStructureEvents>();
    types.AddEnum<Tumor>();

    types.Add<CurrenciesInfoSO>();
    types.Add<GameplayResourcesInfoSO>();
    types.Add<NumbersFormatSO>();
    // No include is named after this type; it arrives through another of the headers above, so
    // dropping one that looks unused can break this line.
    types.Add<PlayerUpgradeShopSO>();

    types.Add<ADBoosterComponent>();
    types.Add<ButtonStyle>();
    types.Add<CameraBrainAllocFix>();
    types.Add<FixedJointLinker>();
    types.Add<FlagsStorageComponent>();
    types.Add<ModelSkinEventsComponent>();
    types.Add<SaveClaim>();
    types.Add<PlayerTargetsDetector>();
    types.Add<PlayerTentacle>();
    types.Add<SpreadItem>();
    types.Add<TentacleData>();
    types.Add<TimersUpdater>();
    types.Add<TransformExtentionComponent>();
    types.Add<UIStatUpgradeItem>();
    types.Add<VenomRotateByMovement>();
    types.Add<VenomTumor>();
    types.Add<VenomeModelCtrl>();
    types.Add<VenomeTentacle>();
    types.Add<VisibleControl>();
}

}  // namespace Tarvenhold
