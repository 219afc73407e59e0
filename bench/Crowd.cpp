#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "Launch.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Templates.h"
#include "playtest/GameState.h"
#include "shell/flow/MainFlowManager.h"

namespace Bench {
namespace {

using MCharacterController::MDamage;

/// A floor with 60 boxes on it, 7 m apart.
void BuildArena() {
    Json arena = Json::Parse(R"({"BoxCollider": {"center": [0, -0.5, 0], "size": [120, 1, 120]}})");
    for (int i = 0; i < 60; ++i) {
        Json& box = arena["children"][fmt::format("Box {}", i)] = Json::Parse(R"({"BoxCollider": {"size": 2}})");
        const int row = i / 8, column = i % 8;
        box["position"] = Json::Array{column * 7 - 24.5, 1, row * 7 - 24.5};
    }
    Assets::Provide("templates/bench_arena", arena.ToText());
    SceneObject& map = Instantiate("bench_arena");
    NavMesh::AddData(NavMeshData::Bake(map), map);
}

/// On a sunflower's spiral, which keeps them evenly apart however many there are.
void PlaceEnemies(int count) {
    constexpr std::string_view kinds[] = {"characters/thug", "characters/bruiser", "characters/guard"};
    for (int i = 0; i < count; ++i) {
        const auto rank = static_cast<float>(i);
        const Vec3 place = AngleAxis(137.5f * rank, Axis::up) * Vec3(0, 0, 4 + 1.1f * std::sqrt(rank));
        Instantiate(kinds[i % std::size(kinds)], nullptr, Placement{place});
    }
}

/// One frame of the whole game, not drawn, with that many enemies round a hero who cannot die.
void Crowd(benchmark::State& state) {
    int hits = 0;
    Launch game;
    game->Click("Play");
    game->WaitForPanel("UiMenuPlay");
    GameFlows::MainFlow::MainFlowManager::Instance()->RemoveLevel();
    game->Frame();

    BuildArena();
    const auto hero = Playtest::Hero();
    hero->ResetPositionAndRotation(Vec3(0), noRotation);
    hero->ActiveObject(true);
    hero->ActiveControl(true);
    hero->SetIsImmortal(true);
    PlaceEnemies(static_cast<int>(state.range(0)));
    // By then they have closed in, and the pools have grown.
    game->Run(20);
    // Taken here, it does not depend on the number of iterations, and can be compared from run to run.
    state.SetLabel(fmt::format("{:016x}", Playtest::StateHash()));

    hero->OnEndReceiveDamageEvent.Add([&](MDamage&) { ++hits; });
    const int64_t allocationsBefore = AllocationCount();
    for (auto _ : state) game->Frame();

    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}

BENCHMARK(Crowd)->Arg(12)->Arg(100)->Arg(400);

}  // namespace
}  // namespace Bench
