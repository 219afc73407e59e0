#pragma once

#include <string>

#include "bake/model/ShapeList.h"

namespace Bake {

/// The text of a template that has a box collider for each of the mesh's blocks.
std::string ToColliderTemplate(const Mesh& mesh);

}  // namespace Bake
