#include "pivot/level/quad_shape_bounds.h"
#include "pivot/spawn/spawn_area.h"
#include "support/test_app.h"

using namespace engine;

namespace Tarvenhold::Pivot {
namespace {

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
        if (inBox.x < 0) std::swap(inBox, inDisc);
        EXPECT_TRUE((Bounds{{10, 2, 10}, {2, 0.001F, 1}}.Contains(inBox)));
        EXPECT_LE(Distance(inDisc, {-10, 2, 0}), 3);
    }
}

TEST(QuadShapeBounds, ContainsWhatLiesBetweenItsFourEdges) {
    const QuadShapeBounds view({-10, 0, 20}, {10, 0, 20}, {-4, 0, 0}, {4, 0, 0});
    const std::pair<Vec2, bool> cases[] = {{{0, 10}, true}, {{-9, 19}, true}, {{3.5F, 0.5F}, true}, {{-9, 2}, false},
                                           {{9, 2}, false}, {{0, 21}, false}, {{0, -1}, false},     {{-10, 20}, false}};
    for (const auto& [point, inside] : cases) EXPECT_EQ(view.IsInsideShape(point), inside) << point.x << " " << point.y;
    EXPECT_FALSE(QuadShapeBounds().IsInsideShape(Vec3()));
}

}  // namespace
}  // namespace Tarvenhold::Pivot
