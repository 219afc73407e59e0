#pragma once

#include "bake/Source.h"

namespace Bake {

/// The navigation data of a map. `content` is the content folder, and `name` the map's template file within it.
std::string BuildNavigation(SourceFolder& content, const std::string& name);

}  // namespace Bake
