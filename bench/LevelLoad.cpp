#include <benchmark/benchmark.h>

#include "Launch.h"

namespace Bench {
namespace {

/// Removes a level and creates the largest one, with the frames that this takes.
void LevelLoad(benchmark::State& state) {
    Launch game;
    const int level = Launch::LargestLevel();
    for (auto _ : state) game.CreateLevel(level);
    state.SetLabel(fmt::format("level {}", level));
}

/// The same as the player first meets it, before any of its own files has been read.
void FirstLevelLoad(benchmark::State& state) {
    std::optional<Launch> game(std::in_place);
    const int level = Launch::LargestLevel();
    for (auto _ : state) {
        state.PauseTiming();
        game.emplace();
        state.ResumeTiming();
        game->CreateLevel(level);
    }
}

BENCHMARK(LevelLoad);
BENCHMARK(FirstLevelLoad);

}  // namespace
}  // namespace Bench
