/*
 * Measures the whole game without a window: a frame of a crowded stage, and the loading of the
 * content. The crowd's stage, field and boot scene are made up as text and handed to the test app
 * beside the real content folder. PlayFrame lets the scene run for a while, then steers the player
 * in a circle while it times single frames, and reports how many enemies were visible and how
 * often a frame allocated.
 */
#include <benchmark/benchmark.h>

#include "app/types.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "pivot/enemies/stage_edible_object.h"
#include "pivot/spawn/spawn_enemies_planner.h"
#include "playtest/hand.h"
#include "support/allocations.h"
#include "support/test_app.h"

namespace {

using namespace engine;
using namespace Tarvenhold::Pivot;

// One stage, all of it in view, with wanderers at the same density whatever their number. They are too big to eat.
constexpr const char* kStages = R"(
asset: VosselStagesSO
chapters:
  - defaultPlayerModel: /pivot/player/models/Bacteria
    defaultPlayerTentacle: /shared/creature/Tentacle
    stages:
      - cameraState: {{FOV: 90, followOffset: [0, 246, -172], transitionCurve: [[0, 0], [1, 1]]}}
        playerState: {{modelScaleRange: 1, rigidbodyMassRange: 3}}
        envState: {{stagePrefab: /Field, reqExpToGrow: 1000, enemiesPrefabs: [{{prefab: /pivot/enemies/garden/Ant, count: {}, spawnArea: 1}}]}}
mappedEnemiesArr: [enemiesInfo: [{{enemy: /pivot/enemies/garden/Ant, objTier: 1}}]]
)";
// Goes through fmt::format, where doubled braces come out single and the lone pair takes the box
// size. PlayFrame passes 3 times the root of the count: 33.9 for 128 enemies and 67.9 for 512, so
// four times the enemies get four times the area.
constexpr const char* kField = R"(
base: /pivot/stages/grounds/Small
with: {{Bounds: {{scale: [6, 1, 6]}}, Field: {{components: [AreaSpawner: {{boxSpawn: {{sizeXZ: {}}}}}]}}}}
)";

/// The game's own first scene, with the stages above.
std::string BootScene() {
    // The copy points at the stages above and takes the name that PlayFrame loads.
    const std::string boot = Files::Read(test::ContentFolder() / "pivot/Boot.yaml").value();
    return Replace(Replace(boot, "/pivot/balance/Stages", "/Crowd"), "PivotBoot", "CrowdBoot");
}

/// One fixed step and one frame of the play scene, without drawing.
void PlayFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    test::TestApp app({.types = {app::RegisterGameTypes},
                       .files = {{"Crowd.yaml", fmt::format(kStages, count)},
                                 {"Field.yaml", fmt::format(kField, 3 * std::sqrt(count))},
                                 {"CrowdBoot.yaml", BootScene()}},
                       .contentFolder = test::ContentFolder()});
    app.LoadScene("CrowdBoot");
    // Played before the timed loop, so that the start of the scene is not measured.
    app.RunSeconds(20);

    float angle = 0;
    std::size_t allocatingFrames = 0;
    for (auto _ : state) {
        angle += 0.02F;
        playtest::Hand::Shared().Steer({std::cos(angle), std::sin(angle)});
        // A frame counts once however many allocations it makes. The average over iterations then
        // gives a share: 0.25 means that one frame in four allocated.
        allocatingFrames += test::AllocationsIn([&] { app.GetApplication().RunFrame(Time::kFixedDelta); }) > 0 ? 1 : 0;
    }
    // Read once after the loop, so the counter shows the state after the last frame and not an
    // average.
    const auto& edibles = SpawnEnemiesPlanner::Instance()->StageObjects();
    state.counters["visible"] =
        static_cast<double>(std::ranges::count_if(edibles, [](const auto& each) { return each->IsVisible(); }));
    state.counters["allocating"] =
        benchmark::Counter(static_cast<double>(allocatingFrames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PlayFrame)->Arg(128)->Arg(512)->Arg(2048)->Unit(benchmark::kMicrosecond);

void LoadContent(benchmark::State& state) {
    // The app lives for one iteration, so taking it down is timed along with the loading.
    for (auto _ : state) test::TestApp app({.types = {app::RegisterGameTypes}, .contentFolder = test::ContentFolder()});
}
BENCHMARK(LoadContent)->Unit(benchmark::kMillisecond);

}  // namespace
