#pragma once

#include "Session.h"

namespace Playtest {

/// Presses, touches and takes the focus at random, but never confirms Quit. Throws when a balance is negative, when a
/// character leaves the map, or when afterwards there is no way to get home and start a level.
void PlayMonkey(Session& session, double seconds, uint64_t seed);

}  // namespace Playtest
