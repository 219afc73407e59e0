#pragma once

#include "Session.h"

namespace Playtest {

/// Presses, touches and takes the focus at random, but never confirms Quit; meanwhile the ad networks fail at random.
/// Throws when a balance is negative, when a character leaves the map, or when afterwards there is no way to end the
/// level, get home and start another.
void PlayMonkey(Session& session, double seconds, uint64_t seed);

}  // namespace Playtest
