/*
 * Builds a small game world out of text and drives it from stage to stage. Two grounds and a
 * two-chapter balance asset are put together as YAML, and SetupFor hands them to TestApp with the
 * content folder and the plan's data folder. After that Launch loads the boot scene and waits for
 * the play scene, which has to happen before the stage helpers are used, as they look up services
 * that are expected to exist by then.
 */
#include "pivot/small_world.h"

#include "app/types.h"
#include "events/ui_events.h"
#include "model/required_service.h"

using namespace engine;

namespace Tarvenhold::Pivot {
namespace {

// Each area's id is tied to a child by its name in spawnArea, so renaming a child means changing
// both places. Moor lies at z -100 with a box 30 wide, so its points fall between z -115 and -85,
// while Meadow's stay within 15 of z 0. The planner tests tell the two grounds apart by that gap.
constexpr const char* kGrounds = R"(
entries:
  Near:
    components:
      - StageCtrl:
          spawnCtrl: .
          groundRoot: NearFloor
          groundYByTimeCurve: {linear: [[0, 0], [2, -20]]}
          envObjects: [Well, Stump]
      - StageSpawnerCtrl: {areas: [{id: 1, spawnArea: Meadow}, {id: 2, spawnArea: Start}, {id: 3, spawnArea: Block}]}
    children:
      - {name: NearFloor, layer: Ground, components: [BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}]}
      - {name: Meadow, position: [60, 0, 0], components: [AreaSpawner: {boxSpawn: {sizeXZ: 30}}, SpawnArea: {spawners: [.]}]}
      - {name: Start, position: [0, 0, 4], components: [AreaSpawner, SpawnArea: {spawners: [.]}]}
      - name: Block
        layer: Obstacle
        position: [-60, 0, 0]
        scale: 2
        components: [BoxCollider: {size: 3}, AreaSpawner, SpawnArea: {spawners: [.]}]
      - {name: Well, components: [StageEnvObject: {_stageEnvID: 7, lifeTime: 2}]}
      - {name: Stump, components: [StageEnvObject: {hideCurve: {linear: [[0, 0], [1, 1]]}, hideDuration: 0}]}
  Far:
    components:
      - StageCtrl: {spawnCtrl: ., groundRoot: FarFloor, envObjects: [SameWell]}
      - StageSpawnerCtrl: {areas: [{id: 1, spawnArea: Moor}, {id: 2, spawnArea: InView}]}
    children:
      - {name: FarFloor, layer: Ground, components: [BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}]}
      - {name: Moor, position: [0, 0, -100], components: [AreaSpawner: {boxSpawn: {sizeXZ: 30}}, SpawnArea: {spawners: [.]}]}
      - {name: InView, position: [0, 0, 8], components: [AreaSpawner, SpawnArea: {spawners: [.]}]}
      - {name: SameWell, components: [StageEnvObject: {_stageEnvID: 7}]}
)";

// The braces are doubled because the text goes through fmt::format. Spawns land inside a YAML
// list, so an empty string gives a stage without enemies. Start is 4 from its ground's origin and
// InView 8, on either side of the 6 in noSpawnAroundP1.
std::string StageText(std::string_view ground, std::string_view spawns = "") {
    return fmt::format(
        "{{cameraState: {{FOV: 55, followOffset: [0, 14, -9.8], transitionCurve: [[0, 0], [0.1, 1]]}},"
        " playerState: {{modelScaleRange: 1, rigidbodyMassRange: 1, transitionCurve: [[0, 0], [0.1, 1]]}},"
        " envState: {{stagePrefab: /Grounds/{}, reqExpToGrow: 100, noSpawnAroundP1: 6, enemiesPrefabs: [{}]}}}}",
        ground, spawns);
}

// Joined with plain +, so braces are single here, unlike in StageText.
std::string ChapterText(const std::string& stages) {
    return "{defaultPlayerModel: /pivot/player/models/Bacteria, defaultPlayerTentacle: /shared/creature/Tentacle,"
           " transitionFadeDelay: 1, initialCameraState: {FOV: 55, followOffset: [0, 7, -5]},"
           " initialPlayerState: {modelScaleRange: 1, rigidbodyMassRange: 1}, stages: [" +
           stages + "]}";
}

test::TestApp::Setup SetupFor(const SmallWorld::Plan& plan) {
    const std::string first = ChapterText(StageText("Near", plan.spawns[0]) + ", " + StageText("Near", plan.spawns[1]) +
                                          ", " + StageText("Far", plan.spawns[2]));
    const std::string second = ChapterText(StageText("Near") + ", " + StageText("Near"));
    // The table of kinds becomes the first and sole element of mappedEnemiesArr, though there are
    // two chapters.
    const std::string stages =
        fmt::format("asset: VosselStagesSO\nchapters: [{}, {}]\nmappedEnemiesArr: [{{enemiesInfo: [{}]}}]", first,
                    second, plan.kinds);
    return {{app::RegisterGameTypes},
            {{"Grounds.yaml", kGrounds}, {"pivot/balance/Stages.yaml", stages}},
            test::ContentFolder(),
            plan.dataFolder};
}

}  // namespace

SmallWorld::SmallWorld(const Plan& plan) : TestApp(SetupFor(plan)) {}

void SmallWorld::Launch() {
    LoadScene("PivotBoot");
    // Throws because an ASSERT would merely return from this function and let the test go on
    // without a play scene.
    if (!AwaitPlayScene()) throw std::runtime_error("the play scene never came");
}

bool SmallWorld::AwaitPlayScene() {
    // The old controller is noted first, so that finding it still registered doesn't count as a
    // reload. On the first launch there is none, and the wait is just for a new one to appear.
    // Call this before the reload has finished, or the new controller is taken for the old one and
    // the wait runs out with false.
    const Handle<VosselSceneCtrl> old = Oxa::ServicesStorage::GetService<VosselSceneCtrl>();
    return RunUntil([&] { return !old && Oxa::ServicesStorage::GetService<VosselSceneCtrl>(); }, 20);
}

void SmallWorld::GoOn() {
    Oxa::UIEvents::SendData(Screens::GoToNextLevel, ForceClickNextLevel());
}

void SmallWorld::NextStage() {
    // The level has to be completed before its window is closed. No frames run here, so whatever
    // needs time afterwards is up to the caller.
    Level().LevelUp();
    GoOn();
}

VosselSceneCtrl& SmallWorld::Module() {
    // Looked up on each call, since a reload replaces the controller; don't keep the reference
    // across one.
    return RequiredService<VosselSceneCtrl>();
}

VosselPlayerLevel& SmallWorld::Level() {
    return *RequiredService<PlayerVosselContext>().playerLevelCtrl;
}

}  // namespace Tarvenhold::Pivot
