#pragma once

#include "framework/core/ASingleton.h"
#include "framework/core/IPluginController.h"

namespace Kits {
class IAdaptivePerformance;
}

namespace MySystem::PluginSys::Performance {

/// Logs the device's thermal and performance notices as warnings. Nothing in the game reacts to them.
class PerformanceManager : public ASingleton<PerformanceManager>, public IPluginController {
public:
    static void Describe(Type<PerformanceManager>& type);

    void Initialize() override;
    /// Stops listening, which destruction does too.
    void Dispose();

private:
    /// The service's own logs.
    bool logging = true, developmentLogging = true;
    Kits::IAdaptivePerformance* adaptivePerformance = nullptr;
};

}  // namespace MySystem::PluginSys::Performance
