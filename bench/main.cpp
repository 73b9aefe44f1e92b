#include <benchmark/benchmark.h>

#include "engine/platform/large_pages.h"

// The benchmarks run with the heap that the game itself runs with.
int main(int argc, char** argv) {
    engine::RestartWithLargePages(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
