#include <benchmark/benchmark.h>

#include "Launch.h"
#include "combat/character/MCharacterManager.h"
#include "engine/platform/OffScreen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Templates.h"
#include "playtest/GameState.h"

namespace Bench {
namespace {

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
    // The first frames compile the shaders.
    for (int i = 0; i < 5; ++i) screen.Draw();
    DrawList::Counts most{};
    for (auto _ : state) {
        state.PauseTiming();
        game->Key("<Mouse>/leftButton", 0.1);
        state.ResumeTiming();
        screen.Draw();
        most.triangles = std::max(most.triangles, screen.LastCounts().triangles);
        most.draws = std::max(most.draws, screen.LastCounts().draws);
    }
    state.counters["triangles"] = most.triangles;
    state.counters["draw_calls"] = most.draws;
}

BENCHMARK_CAPTURE(Draw, low, 0);
BENCHMARK_CAPTURE(Draw, high, 2);

}  // namespace
}  // namespace Bench
