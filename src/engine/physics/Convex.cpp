/*
 * Measures the gap between two convex shapes and finds how far one can move before it meets the
 * other. `Separate` and `Sweep` unpack the two variants and pick the routine for that pair: closed
 * forms where a capsule takes part, Bullet's search between corner points otherwise. A sweep asks
 * for the same separation again at places further along the motion. Normals point from the second
 * shape towards the first, and the functions share no state.
 */
#include "engine/physics/Convex.h"

#include <algorithm>
#include <cfloat>

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

// Characters and rays are capsules, so every pair with a capsule has a closed form: it is some twenty times faster
// than the general search, and its normals are exact, which keeps a standing character perfectly still.

namespace Engine {
namespace {

/// Metres within which shapes count as touching.
constexpr float touching = 1e-4f;
/// Squared lengths below this have no usable direction.
constexpr float tinySquare = 1e-10f;

struct PointPair {
    Vec3 first, second;
};

// Solves for the two endless lines, clamps s, finds the best t for it, then s again, since
// clamping t may have moved it. With a=(0,0,0), b=(2,0,0), c=(3,1,0), d=(3,5,0), s is 1.5 and
// clamps to 1, t is -0.25 and clamps to 0: the points are (2,0,0) and (3,1,0).
PointPair ClosestBetweenSegments(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 u = b - a, v = d - c, w = a - c;
    const float uu = LengthSquared(u), vv = LengthSquared(v), uv = Dot(u, v), uw = Dot(u, w), vw = Dot(v, w);
    const float determinant = uu * vv - uv * uv;
    // Parallel segments have no single solution, so s starts at 0 and the steps below settle it.
    float s = determinant > 1e-6f * uu * vv ? std::clamp((uv * vw - uw * vv) / determinant, 0.f, 1.f) : 0;
    const float t = vv > tinySquare ? std::clamp((uv * s + vw) / vv, 0.f, 1.f) : 0;
    s = uu > tinySquare ? std::clamp((uv * t - uw) / uu, 0.f, 1.f) : 0;
    return {a + u * s, c + v * t};
}

Separation SeparatePair(const CapsuleShape& shape, const CapsuleShape& other) {
    const auto [from, to] = ClosestBetweenSegments(shape.a, shape.b, other.a, other.b);
    const float length = Distance(from, to);
    const Vec3 normal = length * length > tinySquare ? (from - to) / length : Vec3(1, 0, 0);
    return {length - shape.radius - other.radius, normal, to + normal * other.radius};
}

/// The point of the segment `start + t * along` that is nearest to a box centred on the origin. The slope of the
/// squared distance rises with t, and is linear between the planes of the box's faces.
Vec3 ClosestToBox(Vec3 start, Vec3 along, Vec3 halfSize) {
    const auto slope = [&](float t) {
        const Vec3 point = start + along * t;
        return Dot(along, point - glm::clamp(point, -halfSize, halfSize));
    };
    // The slope is negative at `low` and not at `high`, so the minimum lies between. Face planes
    // inside the bracket narrow it until the slope is linear across the rest and one interpolation
    // is exact: slopes -1 and 3 put the point a quarter of the way along.
    float low = 0, lowSlope = slope(0);
    if (lowSlope >= 0) return start;
    float high = 1, highSlope = slope(1);
    if (highSlope <= 0) return start + along;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const float face : {-halfSize[axis], halfSize[axis]}) {
            const float t = (face - start[axis]) / along[axis];
            if (t <= low || t >= high) continue;
            const float value = slope(t);
            (value < 0 ? low : high) = t;
            (value < 0 ? lowSlope : highSlope) = value;
        }
    }
    return start + along * (low + (high - low) * lowSlope / (lowSlope - highSlope));
}

Separation SeparatePair(const CapsuleShape& shape, const BoxShape& box) {
    // A vector times the matrix is a product with its transpose, which undoes the box's turn
    // because the columns are orthonormal.
    const Vec3 a = (shape.a - box.center) * box.axes, b = (shape.b - box.center) * box.axes;
    const Vec3 from = ClosestToBox(a, b - a, box.halfSize);
    const Vec3 to = glm::clamp(from, -box.halfSize, box.halfSize);
    const float length = Distance(from, to);
    const Vec3 point = box.center + box.axes * to;
    if (length * length > tinySquare) return {length - shape.radius, box.axes * ((from - to) / length), point};

    // The axis itself is inside: leave by the nearest face.
    Separation best{-FLT_MAX};
    // The end deeper behind a face decides how far the capsule must go, and the least negative
    // distance wins. With half size 1, both ends at 0.7 and radius 0.5, the near face gives 0.7 -
    // 1 - 0.5 = -0.8, the opposite one -2.2.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.f, -1.f}) {
            const float distance = std::min(a[axis] * side, b[axis] * side) - box.halfSize[axis] - shape.radius;
            if (distance > best.distance) best = {distance, box.axes[axis] * side, point};
        }
    }
    return best;
}

Separation SeparatePair(const CapsuleShape& shape, const TriangleShape& triangle) {
    const Vec3 corners[] = {triangle.a, triangle.b, triangle.c, triangle.a};
    // Needs a triangle with area: a zero vector cannot be normalized.
    const Vec3 face = glm::normalize(Cross(triangle.b - triangle.a, triangle.c - triangle.a));
    const auto overFace = [&](Vec3 point) {
        for (int i = 0; i < 3; ++i) {
            if (Dot(Cross(corners[i + 1] - corners[i], point - corners[i]), face) < 0) return false;
        }
        return true;
    };
    const float heightA = Dot(shape.a - triangle.a, face), heightB = Dot(shape.b - triangle.a, face);
    const float side = heightA + heightB >= 0 ? 1 : -1;
    const bool crosses = heightA * heightB < 0;
    // Negative when the axis crosses the plane. Heights 3 and -1 give side 1 and a crossing three
    // quarters of the way along; with radius 0.5 the distance is -1.5, which is how far the lower
    // end has to rise.
    const float height = std::min(heightA * side, heightB * side);
    const Vec3 nearest = crosses                    ? glm::mix(shape.a, shape.b, heightA / (heightA - heightB))
                         : heightA * side == height ? shape.a - face * heightA
                                                    : shape.b - face * heightB;
    if (overFace(nearest)) return {height - shape.radius, face * side, nearest};

    Separation best{FLT_MAX};
    const auto consider = [&](Vec3 from, Vec3 to) {
        const float length = Distance(from, to);
        if (length - shape.radius >= best.distance) return;
        best = {length - shape.radius, length * length > tinySquare ? (from - to) / length : face * side, to};
    };
    for (int i = 0; i < 3; ++i) {
        const auto [from, to] = ClosestBetweenSegments(shape.a, shape.b, corners[i], corners[i + 1]);
        consider(from, to);
    }
    // A slanted axis can have its lower end beyond an edge while the higher one is over the face,
    // and nearer to that than to the edges.
    if (overFace(shape.a)) consider(shape.a, shape.a - face * heightA);
    if (overFace(shape.b)) consider(shape.b, shape.b - face * heightB);
    return best;
}

/// The corners of a box or a triangle, as Bullet wants them.
struct Corners {
    explicit Corners(const BoxShape& box) {
        for (int i = 0; i < 8; ++i) {
            Add(box.center + box.axes * (box.halfSize * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1)));
        }
    }
    explicit Corners(const TriangleShape& triangle) {
        for (const Vec3 corner : {triangle.a, triangle.b, triangle.c}) Add(corner);
    }
    void Add(Vec3 corner) { points[count++] = btVector3(corner.x, corner.y, corner.z); }

    btVector3 points[8];
    int count = 0;
};

// The corners are in world space, hence the identity transforms. The point cloud shapes keep a
// pointer to them, so both `Corners` must outlive the shapes, as the parameters do. Bullet's call
// fails when the shapes overlap; the answer is then a token depth and an upward normal, which
// report contact without measuring it.
Separation SeparateCorners(Corners shape, Corners other) {
    const btVector3 unscaled(1, 1, 1);
    const btConvexPointCloudShape first(shape.points, shape.count, unscaled, false);
    const btConvexPointCloudShape second(other.points, other.count, unscaled, false);
    const btTransform& place = btTransform::getIdentity();
    const auto toVec3 = [](const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); };
    btGjkEpaSolver2::sResults result{};
    if (!btGjkEpaSolver2::Distance(&first, place, &second, place, shape.points[0] - other.points[0], result)) {
        return {-touching, Vec3(0, 1, 0), toVec3(shape.points[0])};
    }
    return {result.distance, toVec3(result.normal), toVec3(result.witnesses[1])};
}

template <class Shape, class Other>
Separation SeparatePair(const Shape& shape, const Other& other) {
    if constexpr (std::is_same_v<Other, CapsuleShape>) {
        // Asks the other way round and turns the answer: the normal flips, and the point on
        // `shape` is carried across the gap to the capsule's surface.
        const Separation reverse = SeparatePair(other, shape);
        return {reverse.distance, -reverse.normal, reverse.point + reverse.normal * reverse.distance};
    } else {
        return SeparateCorners(Corners(shape), Corners(other));
    }
}

CapsuleShape MovedBy(const CapsuleShape& s, Vec3 offset) {
    return {s.a + offset, s.b + offset, s.radius};
}
BoxShape MovedBy(const BoxShape& s, Vec3 offset) {
    return {s.center + offset, s.axes, s.halfSize};
}
TriangleShape MovedBy(const TriangleShape& s, Vec3 offset) {
    return {s.a + offset, s.b + offset, s.c + offset};
}

Bounds Enclose(const CapsuleShape& s) {
    return {glm::min(s.a, s.b) - s.radius, glm::max(s.a, s.b) + s.radius};
}
Bounds Enclose(const TriangleShape& s) {
    return {glm::min(s.a, glm::min(s.b, s.c)), glm::max(s.a, glm::max(s.b, s.c))};
}
Bounds Enclose(const BoxShape& s) {
    // Adds up what the three half sizes contribute along each world axis: sizes of 1 turned by 45
    // degrees about z reach 0.707 + 0.707 = 1.414 along x.
    const Vec3 reach = glm::mat3(glm::abs(s.axes[0]), glm::abs(s.axes[1]), glm::abs(s.axes[2])) * s.halfSize;
    return {s.center - reach, s.center + reach};
}

/// The distance between convex shapes is convex in time, so advancing to where its tangent reaches zero never
/// overshoots, and gets to a flat face in one go.
template <class Shape, class Other>
std::optional<Impact> SweepPair(const Shape& shape, Vec3 motion, const Other& other) {
    constexpr int maxAdvances = 24;
    Separation gap = SeparatePair(shape, other);
    float fraction = 0;
    for (int i = 0; i < maxAdvances; ++i) {
        // How much the gap would close over the whole motion. Tested before the distance, so that
        // a shape in contact that slides along or moves out is let go.
        const float approach = -Dot(gap.normal, motion);
        if (approach <= touching / 10) return std::nullopt;
        if (gap.distance <= touching) break;
        // A gap of 2 and an approach of 10 advance by 0.2. If the advances run out, the fraction
        // reached so far is returned as the impact.
        fraction += gap.distance / approach;
        if (fraction > 1) return std::nullopt;
        const Vec3 lastNormal = gap.normal;
        gap = SeparatePair(MovedBy(shape, motion * fraction), other);
        if (gap.distance > touching) continue;
        // Only a rounded shape still knows its normal at the moment of contact.
        if constexpr (std::is_same_v<Shape, CapsuleShape>) {
            if (shape.radius > 0) break;
        }
        // At contact the other shapes may have nothing but a fallback direction, so the normal
        // from before the last advance is used.
        gap.normal = lastNormal;
        break;
    }
    return Impact{fraction, gap.normal, gap.point};
}

}  // namespace

Bounds BoundsOf(const Convex& shape) {
    return std::visit([](const auto& s) { return Enclose(s); }, shape);
}

Bounds BoundsOf(std::span<const Convex> shapes) {
    if (shapes.empty()) return {};
    Bounds all = BoundsOf(shapes.front());
    for (const Convex& shape : shapes.subspan(1)) {
        const Bounds one = BoundsOf(shape);
        all.Include(one.min);
        all.Include(one.max);
    }
    return all;
}

Separation Separate(const Convex& shape, const Convex& obstacle) {
    return std::visit([](const auto& s, const auto& o) { return SeparatePair(s, o); }, shape, obstacle);
}

std::optional<Impact> Sweep(const Convex& shape, Vec3 motion, const Convex& obstacle) {
    return std::visit([&](const auto& s, const auto& o) { return SweepPair(s, motion, o); }, shape, obstacle);
}

}  // namespace Engine
