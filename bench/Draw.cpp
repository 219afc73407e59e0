#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "Launch.h"
#include "combat/character/MCharacterManager.h"
#include "engine/platform/OffScreen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Templates.h"
#include "playtest/GameState.h"

namespace Bench {
namespace {

/// Seconds of processor time that all of the process's threads have spent, the renderer's included.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Draws a frame in each iteration. `between`, untimed, moves the game on. The processor time of all threads counts
/// the work, which a busy machine lengthens less than the wall time.
template <class Between>
void DrawFrames(benchmark::State& state, OffScreen& screen, const Between& between) {
    // The first frames compile the shaders, and the first blows the variants of their effects.
    for (int i = 0; i < 8; ++i) {
        between();
        screen.Draw();
    }
    DrawList::Counts most{};
    double processor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        between();
        const double before = ProcessorSeconds();
        state.ResumeTiming();
        screen.Draw();
        processor += ProcessorSeconds() - before;
        most.triangles = std::max(most.triangles, screen.LastCounts().triangles);
        most.draws = std::max(most.draws, screen.LastCounts().draws);
    }
    state.counters["triangles"] = most.triangles;
    state.counters["draw_calls"] = most.draws;
    state.counters["processor_ms"] = benchmark::Counter(processor * 1000, benchmark::Counter::kAvgIterations);
}

/// No level wakes more enemies at once.
constexpr size_t mostEnemies = 8;

/// One finished 1280x720 frame, HUD and effects included: the largest level, with the hero in a full crowd.
void Draw(benchmark::State& state, int qualityLevel) {
    Launch game;
    game.CreateLevel(Launch::LargestLevel());
    game->Click("Play");
    game->WaitForPanel("UiMenuPlay");
    Graphics::SetQualityLevel(qualityLevel);

    const auto hero = Playtest::Hero();
    hero->SetIsImmortal(true);
    const auto characters = MCharacterController::MCharacterManager::Instance();
    for (size_t i = characters->CharactersTagged("Enemy").size(); i < mostEnemies; ++i) {
        const Vec3 place = hero->Owner().Position() + AngleAxis(45.0f * i, Axis::up) * Vec3(0, 0, 2);
        Instantiate("characters/bruiser", nullptr, Placement{place});
    }
    game->Frame();
    for (const auto& enemy : characters->CharactersTagged("Enemy")) enemy->SetIsImmortal(true);
    game->Run(10);

    OffScreen screen;
    DrawFrames(state, screen, [&] { game->Key("<Mouse>/leftButton", 0.1); });
}

/// One finished 1280x720 frame of the home menu, over the preview of the level to come.
void DrawHome(benchmark::State& state) {
    Launch game;
    Graphics::SetQualityLevel(1);
    game->Run(2);

    OffScreen screen;
    DrawFrames(state, screen, [&] { game->Frame(); });
}

BENCHMARK_CAPTURE(Draw, low, 0);
BENCHMARK_CAPTURE(Draw, medium, 1);
BENCHMARK_CAPTURE(Draw, high, 2);
BENCHMARK(DrawHome)->Name("Draw/home");

}  // namespace
}  // namespace Bench
