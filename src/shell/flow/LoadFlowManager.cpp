#include "shell/flow/LoadFlowManager.h"

#include "shell/app/GameLoaderManager.h"
#include "shell/app/GameManager.h"
#include "shell/flow/MainFlowManager.h"

namespace GameFlows {

namespace {

template <class Manager>
bool IsReady() {
    return Manager::Instance() && Manager::Instance()->IsInitialized();
}

}  // namespace

void LoadFlowManager::OnFirstFrame() {
    using MainFlow::MainFlowManager;
    // The loader owns the task, since this component goes with its scene half way through.
    GameLoaderManager& loader = *GameLoaderManager::Instance();
    loader.Start(loader.TLoadScenes_AssetAddress(
        loadSceneAR, {.canActiveScenes = IsReady<GameManager>, .canComplete = IsReady<MainFlowManager>},
        [] { MainFlowManager::Instance()->LoadSceneCompleted(); }));
}

}  // namespace GameFlows
