/*
 * Follows one PerformanceManager from a missing service through listening to disposal, and reads
 * the log to see which notices it heard.
 */
#include "kits/Kit.h"
#include "kits/local/LocalDevice.h"
#include "services/performance/PerformanceManager.h"
#include "support/TestApp.h"

namespace MySystem::PluginSys::Performance {
namespace {

TEST(Performance, NoticesAreLoggedOnlyWhileAServiceIsListenedTo) {
    using Service = Kits::IAdaptivePerformance;
    TestApp app;
    PerformanceManager& manager = app.Spawn(R"({"PerformanceManager": {}})").Require<PerformanceManager>();
    // Without a service, Initialize leaves the manager uninitialised, so the later call can still
    // succeed once one is bound.
    Kits::Bind<Service>(nullptr);
    manager.Initialize();
    EXPECT_FALSE(manager.IsInitialized());

    auto& service = AppLocal<Kits::LocalAdaptivePerformance>();
    Kits::Bind<Service>(&service);
    manager.Initialize();
    service.thermalChanged.Raise(Service::WarningLevel::Throttling, 0.75f, -0.5f);
    EXPECT_TRUE(app.Logged("ThermalStatus:\nThermalEvent:\nThrottling\n0.75\n-0.5\n"));

    manager.Dispose();
    // The boost notice is raised here for the first time, so finding its text would mean that
    // Dispose left the manager subscribed.
    service.boostChanged.Raise(true, false);
    EXPECT_FALSE(app.Logged("PerformanceBoostChangeEvent"));
}

}  // namespace
}  // namespace MySystem::PluginSys::Performance
