#pragma once

#include <string>

#include "framework/core/Prelude.h"

namespace GameFlows {

/// Has the main scene loaded behind the loading screen, which stays until the services and the first level are ready.
class LoadFlowManager : public Component {
public:
    static void Describe(Type<LoadFlowManager>& type) { type.Field("loadSceneAR", &LoadFlowManager::loadSceneAR); }

    void LoadAssetAddressVideo() {}

private:
    void OnFirstFrame() override;

    /// The main scene's key.
    std::string loadSceneAR;
};

}  // namespace GameFlows
