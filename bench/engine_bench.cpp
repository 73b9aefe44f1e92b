/*
 * Measures three engine costs with a tiny component: making and destroying a small tree, running
 * frames over many nodes, and raising an event with several listeners. Each benchmark builds its
 * own app from the shared setup, outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "support/test_app.h"

namespace {

using namespace engine;

struct Counter final : Component {
    void Update() override { total += step; }
    void Count(int amount) { total += amount; }

    int step = 1;
    int total = 0;
    Handle<Node> target;
    ENGINE_FIELDS(Counter, step, target)
};

// A Tree is a Leaf with four more below it, so one instance carries five Counters.
const test::TestApp::Setup kSetup{
    {test::TypesOf<Counter>},
    {{"Leaf.yaml", "components: [Counter: {target: .}]"},
     {"Tree.yaml", "{base: /Leaf, children: [{base: /Leaf}, {base: /Leaf}, {base: /Leaf}, {base: /Leaf}]}"}}};

void InstantiateAndDestroy(benchmark::State& state) {
    test::TestApp app(kSetup);
    const Node& tree = *Content::Find<Node>("Tree");
    constexpr int kBatch = 100;
    // The loop counts a hundred iterations at a time, so the result is per tree and the cost of
    // RunFrames is spread over the batch.
    while (state.KeepRunningBatch(kBatch)) {
        for (int i = 0; i < kBatch; ++i) Instantiate(tree)->Destroy();
        app.RunFrames();
    }
}
BENCHMARK(InstantiateAndDestroy);

void UpdatePass(benchmark::State& state) {
    test::TestApp app(kSetup);
    for (int i = 0; i < state.range(0); ++i) app.Spawn("Leaf");
    for (auto _ : state) app.RunFrames();
}
BENCHMARK(UpdatePass)->Arg(10'000);

void RaiseEvent(benchmark::State& state) {
    test::TestApp app(kSetup);
    Event<int> event;
    for (int i = 0; i < state.range(0); ++i) event.Add(app.Spawn("Leaf").GetComponent<Counter>(), &Counter::Count);
    for (auto _ : state) event(1);
}
BENCHMARK(RaiseEvent)->Arg(8);

}  // namespace
