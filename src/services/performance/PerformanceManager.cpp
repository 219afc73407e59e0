/*
 * Subscribes to the device's adaptive performance service and writes its four kinds of notice to
 * the log. `isInitialized` ties setup to teardown: it is set only once the handlers are in place,
 * and `Dispose` does nothing without it.
 */
#include "services/performance/PerformanceManager.h"

#include "framework/core/ExtString.h"
#include "kits/Kit.h"
#include "kits/device/IAdaptivePerformance.h"

namespace MySystem::PluginSys::Performance {

using Service = Kits::IAdaptivePerformance;

void PerformanceManager::Describe(Type<PerformanceManager>& type) {
    type.Field("logging", &PerformanceManager::logging)
        .Field("developmentLogging", &PerformanceManager::developmentLogging);
}

void PerformanceManager::Initialize() {
    adaptivePerformance = Kits::Find<Service>();
    // With no service, or an inactive one, this leaves before `isInitialized` is set, so the
    // manager counts as not initialized.
    if (!adaptivePerformance || !adaptivePerformance->IsActive()) return;
    adaptivePerformance->SetLogging(logging, developmentLogging);

    // `this` is the key under which the handler is stored, and `Dispose` removes it by the same
    // key. The handlers capture nothing.
    adaptivePerformance->thermalChanged.Add(this, [](Service::WarningLevel warning, float level, float trend) {
        Log::Warning("ThermalStatus:\nThermalEvent:\n{}\n{}\n{}\n", EnumName(warning), level, trend);
    });
    adaptivePerformance->bottleneckChanged.Add(this, [](Service::Bottleneck bottleneck) {
        Log::Warning("PerformanceStatus:\nPerformanceBottleneckChangeEvent:\n{}\n", EnumName(bottleneck));
    });
    adaptivePerformance->levelChanged.Add(this, [](Service::ControlMode mode, int cpuLevel, int gpuLevel) {
        Log::Warning("PerformanceStatus:\nPerformanceLevelChangeEvent:\n{}\n{}\n{}\n", EnumName(mode), cpuLevel,
                     gpuLevel);
    });
    adaptivePerformance->boostChanged.Add(this, [](bool cpuBoost, bool gpuBoost) {
        Log::Warning("PerformanceStatus:\nPerformanceBoostChangeEvent:\n{}\n{}\n", ExtString::ToText(cpuBoost),
                     ExtString::ToText(gpuBoost));
    });
    isInitialized = true;

    // A missing feature is only logged; the subscriptions stay.
    if (!adaptivePerformance->Supports(Service::Feature::ClusterInfo))
        Log::Warning("[AP ClusterInfo] Feature not supported.");
}

void PerformanceManager::Dispose() {
    // Needed because the pointer may still be null when `Initialize` found no service.
    if (!isInitialized) return;
    adaptivePerformance->thermalChanged.Remove(this);
    adaptivePerformance->bottleneckChanged.Remove(this);
    adaptivePerformance->levelChanged.Remove(this);
    adaptivePerformance->boostChanged.Remove(this);
}

}  // namespace MySystem::PluginSys::Performance
