#pragma once

#include <optional>

/// Vibration, felt through any gamepad that can rumble.
namespace Engine::Haptics {

struct Pulse {
    /// 0..1.
    float strength = 0;
    float seconds = 0;
};

bool IsEnabled();
void SetEnabled(bool enabled);

/// Of the pulses asked for in one frame, the strongest is played.
void Play(Pulse pulse);

/// For the device: hands over the pulse that is waiting, once.
std::optional<Pulse> TakePulse();

}  // namespace Engine::Haptics
