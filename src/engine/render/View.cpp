/*
 * Takes six planes, positive on the inside, from a view-projection matrix and tests boxes against
 * them.
 */
#include "engine/render/View.h"

namespace Engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Sees(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 extents = bounds.Extents();
    // The absolute normal picks the box's furthest corner inwards, so only a box wholly outside
    // one plane is rejected.
    return std::ranges::all_of(
        planes, [&](const Vec4& plane) { return glm::dot(plane, center) + Dot(glm::abs(Vec3(plane)), extents) >= 0; });
}

}  // namespace Engine
