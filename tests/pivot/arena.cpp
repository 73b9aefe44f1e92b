/*
 * Sets up a small playable level for the pivot tests on top of the game's own content. The
 * constructor registers the services, loads a scene with floor, pools and joystick, adds the
 * camera rig and gives the player basic stats. A test then calls StartPlayer, which spawns the
 * player and loads a stage, and uses Place to put edible objects around it. The current stage
 * index is kept here and shared with the game through a service.
 */
#include "pivot/arena.h"
#include "app/types.h"
#include "engine/content/content.h"
#include "engine/ui/joystick.h"
#include "model/economy/currencies.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/gameplay_resources.h"
#include "model/economy/gameplay_resources_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "model/required_service.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "pivot/interactive/inventory.h"
#include "pivot/interactive/key_item_spawn_tracker.h"
#include "pivot/interactive/key_items_info_so.h"
#include "pivot/level/vossel_stages_so.h"
#include "pivot/player/camera_ctrl.h"
#include "pivot/player/player_model_skin.h"

using namespace engine;

namespace Tarvenhold::Pivot {

using Oxa::ServicesStorage;

namespace {

// Two stages of one chapter, each asking 100 experience. The camera and the curve are written once
// and reused through YAML anchors, so a change to either affects both stages.
constexpr const char* kStages = R"(
asset: VosselStagesSO
_meleeAttackDivider: 4
chapters:
  - defaultPlayerModel: /pivot/player/models/Bacteria
    stages:
      - envState: {reqExpToGrow: 100}
        cameraState: &camera {FOV: 60, followOffset: [0, 28, -20]}
        playerState: {modelScaleRange: [1, 2], rigidbodyMassRange: [1, 3], transitionCurve: &ease [[0, 0], [0.5, 1]]}
      - envState: {reqExpToGrow: 100}
        cameraState: *camera
        playerState: {modelScaleRange: [2, 3], rigidbodyMassRange: 5, transitionCurve: *ease}
)";

// The floor box is 1 high and centred at -0.5, which puts its top at y = 0; the heights used in
// LoadStage and Place count from there.
constexpr const char* kScene = R"(
scene: Arena
objects:
  - {name: Updates, components: [FrameUpdates]}
  - name: Pools
    components:
      - PoolsMaster:
          prefabs:
            - {prefab: /pivot/enemies/detached/Mesh, count: 1}
            - {prefab: /pivot/enemies/detached/Skin, count: 1}
            - {prefab: /pivot/enemies/detached/Bone, count: 1}
  - {name: Floor, layer: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [200, 1, 200]}]}
  - {name: Stick, components: [Canvas, Joystick]}
  - {name: WorldCanvas, components: [WorldCanvas]}
)";

test::TestApp::Setup SetupWith(std::map<std::string, std::string> files, const std::filesystem::path& dataFolder) {
    // These four names are reserved: a file a test passes under one of them is overwritten here.
    files["Stages.yaml"] = kStages;
    files["Arena.yaml"] = kScene;
    files["Shop.yaml"] = "asset: PlayerUpgradeShopSO";
    files["Keys.yaml"] = "{asset: KeyItemsInfoSO, itemInfos: [{type: Key}, {type: Map}]}";
    return {{app::RegisterGameTypes}, std::move(files), test::ContentFolder(), dataFolder};
}

}  // namespace

Arena::Arena(std::map<std::string, std::string> files, const std::filesystem::path& dataFolder)
    : TestApp(SetupWith(std::move(files), dataFolder)) {
    // Comes before the scene so that its components find their services, and before the SetStat
    // calls, which need the context created there.
    RegisterServices();
    LoadScene("Arena");
    RunFrames();
    // The joystick lives in the scene, so it can be registered only once that is loaded.
    ServicesStorage::Register<ui::Joystick>(&Get<ui::Joystick>("Stick"));
    Spawn("pivot/player/CameraRig");

    using enum StatType;
    for (const auto& [stat, value] : OrderedMap<StatType, float>{{Hp, 100},
                                                                 {MoveSpeed, 4},
                                                                 {AtkRadius, 2.5F},
                                                                 {Damage, 8},
                                                                 {Capacity, 100},
                                                                 {MaxTentaclesPerTarget, 3},
                                                                 {RespawnDelay, 1}}) {
        SetStat(stat, value);
    }
}

void Arena::RegisterServices() {
    ServicesStorage::Register<SaveLoadManager>(saves);
    // Loaded before the saved objects below are made.
    saves->Load();
    ServicesStorage::Register<IStageIndexSource>(this);
    ServicesStorage::Register<Currencies>(MakeSaved<Currencies>());
    ServicesStorage::Register<GameplayResources>(MakeSaved<GameplayResources>());
    ServicesStorage::Register<Inventory>(MakeSaved<Inventory>());
    ServicesStorage::Register<KeyItemSpawnTracker>(MakeSaved<KeyItemSpawnTracker>());
    ServicesStorage::Register<CurrenciesInfoSO>(Content::Find<CurrenciesInfoSO>("shared/CurrenciesInfo")->Init());
    ServicesStorage::Register<GameplayResourcesInfoSO>(
        Content::Find<GameplayResourcesInfoSO>("shared/ResourcesInfo")->Init());
    ServicesStorage::Register<NumbersFormatSO>(Content::Find<NumbersFormatSO>("shared/NumbersFormat"));
    ServicesStorage::Register<KeyItemsInfoSO>(Content::Find<KeyItemsInfoSO>("Keys")->Init());
    ServicesStorage::Register<PlayerUpgradeShopSO>(Content::Find<PlayerUpgradeShopSO>("Shop"));

    auto* stages = Content::Find<VosselStagesSO>("Stages");
    // Must come before GetPlayerExp below, which reads the initialised stages to give the level
    // control its experience table.
    stages->Init();
    ServicesStorage::Register<VosselStagesSO>(stages);
    context = &PlayerVosselContext::CreateService();
    context->playerLevelCtrl->Init(stages->GetPlayerExp());
}

// Call this before LoadStage, which uses the player stored here. The player is initialised and
// given its model before the level and stage are applied. The stage should be 0 or 1, the two that
// kStages describes.
PlayerCtrl& Arena::StartPlayer(int stage, bool settle) {
    player = Spawn("pivot/player/Player").GetComponent<PlayerCtrl>();
    player->Init();
    player->EquipSkinModel(RequiredService<VosselStagesSO>().TryGetChapter(0)->defaultPlayerModel);
    context->playerLevelCtrl->SetLevel(stage);
    LoadStage(stage);
    // A little longer than the 0.5 at which the transition curve in kStages reaches 1. Pass false
    // to watch the player from the first moment.
    if (settle) RunSeconds(0.6F);
    return *player;
}

void Arena::LoadStage(int stage) {
    // Set first, so that whatever asks the stage index service while the stage loads gets the new
    // number.
    stageIndex = stage;
    const Stage& data = *RequiredService<VosselStagesSO>().GetStageStateByPLevel(stage).stage;
    RequiredService<CameraCtrl>().SetSettings(data.cameraState, false);
    player->OnStageLoaded(data, {0, 1, 0}, stage, true);
}

// Takes an object from the pool and readies it as a spawner would, but with a fixed tier and no
// spawner. The second coordinate of the place is the world's z. The height follows from the
// prefab's scale: a scale of 2 puts the centre at 1.2.
StageEdibleObject& Arena::Place(std::string_view id, Vec2 place, int tier, float statsMultiplier) {
    auto* prefab = Handle(Content::Find<Node>(id))->GetComponent<StageEdibleObject>();
    const Vec3 scale = prefab->LocalScale();
    const auto edible =
        Oxa::ItemsPool<StageEdibleObject>::Instance().GetItem(prefab, {place.x, scale.y * 0.6F, place.y}, Quat());
    // A pooled object may still have the scale of its last use, so the prefab's is set again.
    edible->SetScale(scale);
    edible->InitStageObj({{tier, tier}, tier, statsMultiplier}, stageIndex + 1, true);
    edible->InitBySpawner(nullptr);
    return *edible;
}

void Arena::SetStat(StatType stat, float value) const {
    // Written to the debug layer's base values; the announcement that follows makes the player's
    // stats take up the change.
    context->DebugStatsLayer->Set(StatLayerType::Base, stat, value);
    context->DebugStatsLayer->InvokeStatsChanged();
}

float Arena::Money() const {
    return RequiredService<Currencies>().GetBalance(CurrencyType::Soft);
}

}  // namespace Tarvenhold::Pivot
