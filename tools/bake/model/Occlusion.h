#pragma once

#include "bake/model/ShapeList.h"

namespace Bake {

/// Darkens each vertex by the share of its sky that the surface itself hides within `reach` metres, so that corners
/// are shaded and things sit on the ground.
void BakeOcclusion(Surface& surface, float reach);

}  // namespace Bake
