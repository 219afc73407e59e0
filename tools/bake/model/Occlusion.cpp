#include "bake/model/Occlusion.h"

#include "engine/math/Bounds.h"

namespace Bake {
namespace {

constexpr int rayCount = 48;
/// The share of its light that a vertex loses when it is closed in.
constexpr float strength = 0.75f;
/// Rays start this many metres above the face, clear of any markings on it.
constexpr float lift = 0.04f;
/// They also start this share of the way in from the corner, which is often buried in a neighbour.
constexpr float inset = 0.3f;
/// A face has only its corners to go by, so one that is quite closed in must not blacken all of it.
constexpr float mostHidden = 0.65f;

struct Triangle {
    Vec3 corner, edge1, edge2;
    Bounds bounds;

    /// The distance along the ray, from either side; infinite for a miss.
    float Hit(Vec3 origin, Vec3 direction) const {
        const Vec3 across = Cross(direction, edge2);
        const float determinant = Dot(edge1, across);
        if (std::abs(determinant) < 1e-9f) return INFINITY;
        const Vec3 offset = (origin - corner) / determinant;
        const Vec3 normal = Cross(offset, edge1);
        const float u = Dot(offset, across), v = Dot(direction, normal), distance = Dot(edge2, normal);
        return u >= 0 && v >= 0 && u + v <= 1 && distance > 0 ? distance : INFINITY;
    }
};

/// A spiral round the forward axis, thickest where light counts most.
Vec3 RayDirection(int index) {
    constexpr float goldenAngle = 2.39996f;
    const float outward = std::sqrt((float(index) + 0.5f) / rayCount);
    const float angle = float(index) * goldenAngle;
    return {outward * std::cos(angle), outward * std::sin(angle), std::sqrt(1 - outward * outward)};
}

float HiddenShare(Vec3 origin, Vec3 normal, const std::vector<Triangle>& triangles, float reach) {
    std::vector<const Triangle*> near;
    for (const Triangle& triangle : triangles) {
        if (triangle.bounds.DistanceSquared(origin) < reach * reach) near.push_back(&triangle);
    }
    const Quat toFace = FromToRotation(Axis::forward, normal);
    float hidden = 0;
    for (int ray = 0; ray < rayCount; ++ray) {
        const Vec3 direction = toFace * RayDirection(ray);
        float nearest = reach;
        for (const Triangle* triangle : near) nearest = std::min(nearest, triangle->Hit(origin, direction));
        hidden += 1 - nearest * nearest / (reach * reach);
    }
    return hidden / rayCount;
}

}  // namespace

void BakeOcclusion(Surface& surface, float reach) {
    std::vector<Triangle> triangles;
    // For each vertex, the sum of the middles of its triangles, and in w their number.
    std::vector<Vec4> middles(surface.vertices.size(), Vec4(0));
    for (size_t i = 0; i < surface.indices.size(); i += 3) {
        const auto corner = [&](size_t which) { return surface.vertices[surface.indices[i + which]].position; };
        const Vec3 a = corner(0), b = corner(1), c = corner(2);
        triangles.push_back({a, b - a, c - a, {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}});
        for (size_t which = 0; which < 3; ++which) middles[surface.indices[i + which]] += Vec4((a + b + c) / 3.0f, 1);
    }
    for (size_t i = 0; i < surface.vertices.size(); ++i) {
        Vertex& vertex = surface.vertices[i];
        const Vec3 origin = Lerp(vertex.position, Vec3(middles[i]) / middles[i].w, inset) + vertex.normal * lift;
        vertex.color *= 1 - strength * std::min(HiddenShare(origin, vertex.normal, triangles, reach), mostHidden);
    }
}

}  // namespace Bake
