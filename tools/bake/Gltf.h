#pragma once

#include <string>

namespace Bake {

struct ClipSet;
struct Mesh;

/// The bytes of a binary glTF file. glTF is right-handed, so x is negated on the way out.
std::string ToGlb(const Mesh& mesh);
std::string ToGlb(const ClipSet& set);

}  // namespace Bake
