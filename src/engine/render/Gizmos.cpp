/*
 * Collects coloured line segments in one shared list until the renderer takes them. Circles,
 * spheres and boxes all come down to calls of `Line`, the one place that adds to the list.
 */
#include "engine/render/Gizmos.h"

#include <utility>

#include "engine/core/AppLocal.h"

namespace Engine::Gizmos {
namespace {

struct GizmoState {
    std::vector<Segment> segments;
};

}  // namespace

void Line(Vec3 from, Vec3 to, Color color) {
    AppLocal<GizmoState>().segments.push_back({from, to, color});
}

// Turns a circle that faces forward so that it faces along `normal`. The corners stand 15 degrees
// apart, and corner 24 falls on corner 0 again, which closes the ring.
void Circle(Vec3 center, Vec3 normal, float radius, Color color) {
    constexpr int sides = 24;
    const Quat plane = FromToRotation(Axis::forward, normal);
    const auto corner = [&](int index) {
        return center + plane * AngleAxis(360.0f * float(index) / sides, Axis::forward) * Axis::up * radius;
    };
    for (int i = 0; i < sides; ++i) Line(corner(i), corner(i + 1), color);
}

void Sphere(Vec3 center, float radius, Color color) {
    for (const Vec3& normal : {Axis::right, Axis::up, Axis::forward}) Circle(center, normal, radius, color);
}

void Box(const Bounds& box, Color color, const Mat4& toWorld) {
    // Each bit of a corner's number picks a side on one axis; an edge joins two corners that differ in one bit.
    const auto corner = [&](int bits) {
        // Corner 5 has bits 1 and 4, so it takes the maximum on x and z and the minimum on y. Each
        // corner is transformed by itself, so a turned box is drawn turned.
        return Vec3(toWorld * Vec4(glm::mix(box.min, box.max, glm::bvec3(bits & 1, bits & 2, bits & 4)), 1));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Starting only from the corner that lacks the bit draws each of the 12 edges once.
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color);
        }
    }
}

std::vector<Segment> TakeSegments() {
    return std::exchange(AppLocal<GizmoState>().segments, {});
}

}  // namespace Engine::Gizmos
