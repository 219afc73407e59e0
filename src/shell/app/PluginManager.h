#pragma once

#include "framework/core/ASingleton.h"
#include "shell/app/IGameManager.h"
#include "shell/app/IPluginController.h"

namespace MySystem::PluginSys {

class PluginManager : public ASingleton<PluginManager>, public IGameManager {
public:
    void Initialize() override {
        InitializeChildren<IPluginController>(*this);
        isInitialized = true;
    }
};

}  // namespace MySystem::PluginSys
