/*
 * Registers the game's types before the chosen benchmarks run, and exits with 1 on an unrecognized
 * argument.
 */
#include <benchmark/benchmark.h>

#include "app/GameTypes.h"

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MySystem::RegisterGameTypes();
    benchmark::RunSpecifiedBenchmarks();
}
