/*
 * Checks where spawn areas put things and how the view's quad is tested. The first test runs on a
 * tiny area written as YAML, the second walks through the stages of two balance sets, making each
 * ground in turn and sampling its areas, and the last works on bare numbers without an app.
 */
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "model/saving/auto_save_load.h"
#include "pivot/arena.h"
#include "pivot/interactive/interactive_object.h"
#include "pivot/interactive/interactive_objects_manager.h"
#include "pivot/level/quad_shape_bounds.h"
#include "pivot/level/stage_ctrl.h"
#include "pivot/level/vossel_stages_so.h"
#include "pivot/spawn/spawn_area.h"
#include "support/test_app.h"
#include "toolkit/services_storage.h"

using namespace engine;

namespace Tarvenhold::Pivot {
namespace {

// The null between the two spawners must be skipped, so two calls in a row give one point from
// each. The spawners are offset by heights of 5 and 0, yet the points are expected at the area's
// own y of 2.
TEST(SpawnArea, TakesItsSpawnersInTurnAtItsOwnHeight) {
    test::TestApp app({{test::TypesOf<SpawnArea, AreaSpawner>}, {{"Area.yaml", R"(
position: [0, 2, 0]
components: [SpawnArea: {spawners: [Box, null, Disc]}]
children:
  - {name: Box, position: [10, 5, 10], components: [AreaSpawner: {boxSpawn: {sizeXZ: [4, 2]}}]}
  - {name: Disc, position: [-10, 0, 0], components: [AreaSpawner: {spawnMethod: Circle, circleSpawn: {radius: 3}}]}
)"}}});
    SpawnArea& area = *app.Spawn("Area").GetComponent<SpawnArea>();
    area.Init();
    for (int i = 0; i < 50; ++i) {
        Vec3 inBox = area.GetPoint();
        Vec3 inDisc = area.GetPoint();
        // Which spawner comes first is left open, and the sign of x tells them apart: the box
        // spans x 8 to 12, the disc -13 to -7.
        if (inBox.x < 0) std::swap(inBox, inDisc);
        // Bounds takes half sizes, so the 4 by 2 box becomes 2 and 1; the 0.001 leaves room for
        // rounding in the height.
        EXPECT_TRUE((Bounds{{10, 2, 10}, {2, 0.001F, 1}}.Contains(inBox)));
        EXPECT_LE(Distance(inDisc, {-10, 2, 0}), 3);
    }
}

TEST(SpawnArea, EveryStagesKindsHaveTheirAreaAndAKeyCarrierNeverComesOutInsideAPen) {
    // A kind whose area its ground lacks is quietly left out of the stage. Shut in the pen that its key opens, a
    // carrier could never be caught; in any other it waits for that one.
    Arena arena;
    Oxa::ServicesStorage::Register<InteractiveObjectsManager>(MakeSaved<InteractiveObjectsManager>());
    int carriers = 0;
    for (const char* set : {"pivot/balance/Stages", "pivot/balance/brisk/Stages"}) {
        const VosselStagesSO& stages = *Content::Find<VosselStagesSO>(set);
        for (int index = 0; index < stages.ChaptersCount(); ++index) {
            for (const Stage& stage : stages.TryGetChapter(index)->stages) {
                StageCtrl& ground = *Instantiate(*stage.envState.stagePrefab);
                ground.Spawner()->Init();
                std::vector<Bounds> pens;
                std::vector<DoorInteractiveObject*> doors;
                ground.GetNode().CollectComponentsInChildren<DoorInteractiveObject>(doors);
                for (const DoorInteractiveObject* door : doors) {
                    std::vector<BoxCollider*> sides;
                    door->GetNode().Parent()->CollectComponentsInChildren<BoxCollider>(sides);
                    // Starts from a real side, because a default Bounds would pull the origin into
                    // the pen. A door whose parent holds no BoxCollider makes at(0) throw and
                    // fails the test. Adding both corners of each side then gives the box around
                    // them: sides at x -3 to -2 and 2 to 3 make a pen from -3 to 3.
                    Bounds pen = sides.at(0)->WorldShape().WorldBounds();
                    for (const BoxCollider* side : sides) {
                        const Bounds box = side->WorldShape().WorldBounds();
                        pen.Encapsulate(box.Min());
                        pen.Encapsulate(box.Max());
                    }
                    pens.push_back(pen);
                }
                for (const EdiblePrefab& entry : stage.envState.enemiesPrefabs) {
                    const Handle<SpawnArea> area = ground.Spawner()->TryGetSpawnAreaById(entry.spawnArea.areaIndex);
                    ASSERT_TRUE(area) << set << " " << ground.Name() << ": " << entry.spawnArea.areaIndex;
                    if (entry.keyItemsToDistribute.empty()) continue;
                    ++carriers;
                    // The points are drawn by chance, hence the many samples. Height is left out,
                    // so a point above a pen counts as inside it, and each pen on the ground is
                    // refused, whichever key the carrier holds.
                    for (int i = 0; i < 2000; ++i) {
                        const Vec3 point = area->GetPoint();
                        for (const Bounds& pen : pens) {
                            ASSERT_FALSE(std::abs(point.x - pen.center.x) < pen.extents.x &&
                                         std::abs(point.z - pen.center.z) < pen.extents.z)
                                << set << " " << ground.Name() << ": " << testing::PrintToString(point);
                        }
                    }
                }
                // The frame after it lets the destruction take effect, so that grounds don't pile
                // up in the same place.
                ground.GetNode().Destroy();
                arena.RunFrames();
            }
        }
    }
    // Without this the test would also pass on stages that have no carriers, having checked no
    // points at all.
    EXPECT_GE(carriers, 4);
}

TEST(QuadShapeBounds, ContainsWhatLiesBetweenItsFourEdges) {
    // The corners make a trapezoid from z 0 to 20, whose half width grows from 4 to 10, that is 4
    // + 0.3 z. At z 2 it is 4.6, so x 9 is outside; at z 19 it is 9.7, so -9 is inside. The corner
    // (-10, 20) itself counts as outside. The y of each Vec2 is z in the world.
    const QuadShapeBounds view({-10, 0, 20}, {10, 0, 20}, {-4, 0, 0}, {4, 0, 0});
    const std::pair<Vec2, bool> cases[] = {{{0, 10}, true}, {{-9, 19}, true}, {{3.5F, 0.5F}, true}, {{-9, 2}, false},
                                           {{9, 2}, false}, {{0, 21}, false}, {{0, -1}, false},     {{-10, 20}, false}};
    for (const auto& [point, inside] : cases) EXPECT_EQ(view.IsInsideShape(point), inside) << point.x << " " << point.y;
    // A quad made without corners has no inside, so even the origin is refused.
    EXPECT_FALSE(QuadShapeBounds().IsInsideShape(Vec3()));
}

}  // namespace
}  // namespace Tarvenhold::Pivot
