#pragma once

#include <array>

#include "engine/math/Bounds.h"

namespace Engine {

/// Where a camera stands and how much it takes in.
struct Viewpoint {
    Vec3 position{0};
    Quat rotation = noRotation;
    /// Degrees from the bottom of the picture to its top.
    float fieldOfView = 55;

    Vec3 Forward() const { return rotation * Axis::forward; }
    Mat4 ViewMatrix() const { return glm::inverse(Compose(position, rotation, Vec3(1))); }
};

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// Errs on the side of yes.
    bool Sees(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace Engine
