#pragma once

#include "bake/Source.h"
#include "bake/sound/Signal.h"

namespace Bake {

/// Synthesises a sound effect or a piece of music (docs/sound.md). Its peak is a little below full scale.
Signal BuildSound(SourceFolder& folder, const std::string& name);

}  // namespace Bake
