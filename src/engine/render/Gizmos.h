#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

/// Lines that show developers what is otherwise invisible. Call these from `OnDrawGizmos`, which runs only for a frame
/// that is drawn while the host wants gizmos.
namespace Engine::Gizmos {

struct Segment {
    Vec3 from, to;
    Color color;
};

void Line(Vec3 from, Vec3 to, Color color);
void Circle(Vec3 center, Vec3 normal, float radius, Color color);
void Sphere(Vec3 center, float radius, Color color);
/// `box` is in the space that `toWorld` leads out of.
void Box(const Bounds& box, Color color, const Mat4& toWorld = Mat4(1));

/// For the renderer: hands over the lines drawn since the last call.
std::vector<Segment> TakeSegments();

}  // namespace Engine::Gizmos
