#pragma once

#include "bake/clips/ClipSet.h"

namespace Bake {

/// Animates the bone "Scarf" and its descendants as cloth that hangs, lags behind the body and ripples in the air.
void TrailScarf(const Rig& rig, Clip& clip);

}  // namespace Bake
