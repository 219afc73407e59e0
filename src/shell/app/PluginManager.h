/*
 * Starts the plug-in controllers under its object when the application root initialises its
 * services, and then marks itself as initialised.
 */
#pragma once

#include "framework/core/ASingleton.h"
#include "framework/core/IGameManager.h"
#include "framework/core/IPluginController.h"

namespace MySystem::PluginSys {

class PluginManager : public ASingleton<PluginManager>, public IGameManager {
public:
    void Initialize() override {
        InitializeChildren<IPluginController>(*this);
        isInitialized = true;
    }
};

}  // namespace MySystem::PluginSys
