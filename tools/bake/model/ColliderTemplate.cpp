/*
 * Writes a mesh's blocks as the children of a JSON template, numbered from 0, with each box read
 * back out of its block's transform.
 */
#include "bake/model/ColliderTemplate.h"

#include <fmt/ranges.h>

namespace Bake {

std::string ToColliderTemplate(const Mesh& mesh) {
    const auto list = [](Vec3 v) { return fmt::format("[{:.3f}, {:.3f}, {:.3f}]", v.x, v.y, v.z); };
    std::vector<std::string> children;
    for (const Block& block : mesh.blocks) {
        // The columns are the box's scaled axes: their lengths give its size and their directions
        // its rotation.
        const Vec3 x = block.transform[0], y = block.transform[1], z = block.transform[2];
        children.push_back(fmt::format(
            R"("Block {}": {{"layer": "{}", "position": {}, "rotation": {}, "BoxCollider": {{"size": {}}}}})",
            children.size(), block.layer, list(block.transform[3]), list(ToEuler(LookRotation(z, y))),
            list({Length(x), Length(y), Length(z)})));
    }
    return fmt::format("{{\"children\": {{\n{}\n}}}}\n", fmt::join(children, ",\n"));
}

}  // namespace Bake
