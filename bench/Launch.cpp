/*
 * Starts the game for a benchmark in a temporary data folder, and takes both down again. The
 * constructor returns once the home menu is open, so a benchmark can click on from there. Levels
 * are swapped through the flow manager while the session runs the frames that this needs.
 */
#include "Launch.h"

#include <cstdlib>

#include "combat/character/MCharacter.h"
#include "combat/levels/GamePlayVeltrixFighterController.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Templates.h"
#include "shell/flow/MainFlowManager.h"

namespace Bench {

using GameFlows::MainFlow::MainFlowManager;
using GamePlays::VeltrixFighter::GamePlayVeltrixFighterController;

Launch::Launch() {
    std::string folder = std::filesystem::temp_directory_path() / "veltrix-bench-XXXXXX";
    // Replaces the X's in `folder` itself, so the text names the real folder from here on.
    if (!mkdtemp(folder.data())) throw EngineError("Cannot create {}", folder);
    Application::Options options{.virtualStart = DateTime::FromCalendar({2026, 1, 1, 12})};
    options.host.dataFolder = dataFolder = folder;
    options.host.wantsTestMode = true;
    session.emplace(options, 60, dataFolder);
    Screen::SetSize({1280, 720});
    session->WaitForPanel("UiMenuHome");
}

Launch::~Launch() {
    // The session must end before its folder is deleted; left to the member's own destructor, it
    // would end after.
    session.reset();
    // With an error code the removal does not throw, which would end the process from within a
    // destructor.
    std::error_code ignored;
    remove_all(dataFolder, ignored);
}

void Launch::CreateLevel(int levelIndex) {
    MainFlowManager& flow = *MainFlowManager::Instance();
    flow.RemoveLevel();
    flow.Start(flow.CreateLevelAsync(levelIndex));
    if (!session->RunUntil([&] { return flow.CanStartLevel(); }, 1))
        throw EngineError("Level {} was not created", levelIndex);
}

int Launch::LargestLevel() {
    std::vector<size_t> sizes;
    // The number of sizes gathered so far is the next index to try, so the first unavailable index
    // ends the search.
    while (GamePlayVeltrixFighterController::Instance()->IsAvailableLevelIndex(static_cast<int>(sizes.size()))) {
        const SceneObject& level = LoadTemplate(fmt::format("levels/{}", sizes.size()));
        sizes.push_back(level.GetComponentsInChildren<MCharacterController::MCharacter>(Inactive::Include).size());
    }
    // The first of equals wins: sizes 3, 7, 7 give level 1. With no level at all this gives 0.
    return static_cast<int>(std::ranges::max_element(sizes) - sizes.begin());
}

}  // namespace Bench
