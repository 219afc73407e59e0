#pragma once

#include "engine/core/Event.h"

namespace Kits {

/// Raises its events on the main thread.
class IAdaptivePerformance {
public:
    enum class Feature { ClusterInfo = 2048 };
    enum class WarningLevel { NoWarning, ThrottlingImminent, Throttling };
    enum class Bottleneck { Unknown, CPU, GPU, TargetFrameRate };
    enum class ControlMode { Automatic, Manual, System };

    virtual ~IAdaptivePerformance() = default;

    virtual bool IsActive() const = 0;
    virtual bool Supports(Feature feature) const = 0;
    virtual void SetLogging(bool logging, bool developmentLogging) = 0;

    /// With the temperature's level, 0..1, and its trend, -1..1.
    Engine::Event<WarningLevel, float, float> thermalChanged;
    Engine::Event<Bottleneck> bottleneckChanged;
    /// With the CPU's level and the GPU's.
    Engine::Event<ControlMode, int, int> levelChanged;
    /// Whether the CPU is boosted, and whether the GPU is.
    Engine::Event<bool, bool> boostChanged;
};

}  // namespace Kits
