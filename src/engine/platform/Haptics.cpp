/*
 * Holds at most one waiting pulse: `Play` offers one, `TakePulse` empties the place, and what is
 * offered in between competes by strength.
 */
#include "engine/platform/Haptics.h"

#include <utility>

#include "engine/core/AppLocal.h"

namespace Engine::Haptics {
namespace {

struct HapticsState {
    bool enabled = true;
    std::optional<Pulse> waiting;
};

}  // namespace

bool IsEnabled() {
    return AppLocal<HapticsState>().enabled;
}

void SetEnabled(bool enabled) {
    AppLocal<HapticsState>().enabled = enabled;
}

void Play(Pulse pulse) {
    auto& state = AppLocal<HapticsState>();
    // At equal strength the earlier pulse stays, whatever the durations.
    if (state.enabled && (!state.waiting || state.waiting->strength < pulse.strength)) state.waiting = pulse;
}

std::optional<Pulse> TakePulse() {
    return std::exchange(AppLocal<HapticsState>().waiting, std::nullopt);
}

}  // namespace Engine::Haptics
