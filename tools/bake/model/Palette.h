#pragma once

#include <map>
#include <string>

#include "bake/Source.h"

namespace Bake {

struct Paint {
    /// Linear, as glTF stores vertex colours.
    Vec3 color{1};
    bool glows = false;
};

using Palette = std::map<std::string, Paint>;

Palette LoadPalette(SourceFolder& folder);

}  // namespace Bake
