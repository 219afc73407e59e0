/*
 * Builds the faces of each solid in the shape's own space, with y up and the front towards +z.
 * Several solids are stacks of rings: a flat outline becomes a level ring, `Walls` joins
 * neighbouring rings and `Skin` adds the two caps. The rings of a stack need the same number of
 * corners and must rise in order, since the outward winding rests on that. Collapsed edges and
 * faces are left in, for the mesh builder to drop.
 */
#include "bake/model/Solids.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

using Faces = std::vector<Face>;
/// A closed outline, anticlockwise.
using Outline = std::vector<Vec2>;

int Sides(const Source& shape, int absent) {
    return shape.Has("sides") ? shape["sides"].Count(3) : absent;
}

Vec2 Taper(const Source& shape) {
    return shape.Has("taper") ? shape["taper"].Pair() : Vec2(1);
}

/// A polygon with a flat side in front, whose opposite sides are `size` apart.
Outline Round(int sides, Vec2 size) {
    const float step = 2 * pi / static_cast<float>(sides);
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step centres a side on the front. The cosine below pushes the corners out until
        // the sides, not the corners, are `size` apart: with 4 sides and size 1 the corners lie
        // 0.707 out, the first at (0.5, -0.5).
        const float angle = (static_cast<float>(i) + 0.5f) * step;
        outline.push_back(Vec2(std::sin(angle), -std::cos(angle)) * size / (2 * std::cos(step / 2)));
    }
    return outline;
}

// Gives eight points even without a cut, so that rings with different cuts can be joined. A cut of
// 0 makes them coincide in pairs.
Outline Chamfered(Vec2 size, Vec2 cut) {
    const Vec2 outer = size / 2.0f;
    const Vec2 inner = outer - cut;
    return {{inner.x, -outer.y}, {outer.x, -inner.y}, {outer.x, inner.y},   {inner.x, outer.y},
            {-inner.x, outer.y}, {-outer.x, inner.y}, {-outer.x, -inner.y}, {-inner.x, -outer.y}};
}

Face Ring(const Outline& outline, Vec3 centre) {
    Face ring;
    // The outline's y becomes -z, so that an anticlockwise outline faces up.
    for (Vec2 point : outline) ring.corners.push_back(centre + Vec3(point.x, 0, -point.y));
    return ring;
}

// Joins each ring to the next with one quad per side, in the colour of the earlier ring.
Faces Walls(const Faces& rings) {
    Faces walls;
    for (size_t level = 0; level + 1 < rings.size(); ++level) {
        const auto& below = rings[level].corners;
        const auto& above = rings[level + 1].corners;
        for (size_t i = 0; i < below.size(); ++i) {
            const size_t next = (i + 1) % below.size();
            walls.push_back({{below[i], below[next], above[next], above[i]}, rings[level].color});
        }
    }
    return walls;
}

/// Closes a stack of rings, given from the bottom up, into a solid.
Faces Skin(const Faces& rings) {
    Faces faces = Walls(rings);
    faces.push_back(rings.back());
    // The lowest ring faces up like the others, so its copy is turned over.
    faces.push_back(rings.front());
    std::ranges::reverse(faces.back().corners);
    return faces;
}

Faces Box(const Source& shape) {
    const Vec3 size = shape["box"].Vector();
    const float bevel = shape.Number("bevel", 0);
    const float top = size.y / 2;
    // The taper blends from none at the bottom to full at the top, and the inset that narrows a
    // ring also shrinks its chamfer. On a box 1 wide with a bevel of 0.1, the end ring is 0.8 wide
    // with square corners, and the next is 1 wide with corners cut by 0.1.
    const auto ring = [&](float y, float inset) {
        const Vec2 full = Vec2(size.x, size.z) * glm::mix(Vec2(1), Taper(shape), y / size.y + 0.5f);
        const Vec2 extent = glm::max(full - 2 * inset, Vec2(0));
        return Ring(Chamfered(extent, glm::min(Vec2(bevel - inset), extent / 2.0f)), {0, y, 0});
    };
    // Checked before the first ring is made, because `ring` divides by the height.
    if (size.y <= 0 || bevel < 0 || bevel > top) shape.Fail("needs a height, and a bevel of at most half of it");
    if (bevel == 0) return Skin({ring(-top, 0), ring(top, 0)});
    return Skin({ring(-top, bevel), ring(bevel - top, 0), ring(top - bevel, 0), ring(top, bevel)});
}

Faces Cylinder(const Source& shape) {
    const Vec2 size = shape["cylinder"].Pair();
    const Vec2 width(2 * size.x);
    const int sides = Sides(shape, 8);
    return Skin(
        {Ring(Round(sides, width), {0, -size.y / 2, 0}), Ring(Round(sides, width * Taper(shape)), {0, size.y / 2, 0})});
}

Faces Sphere(const Source& shape) {
    const Vec3 radius = shape["sphere"].Vector();
    const int sides = Sides(shape, 8);
    const int levels = std::max(sides / 2, 2);
    Faces rings;
    for (int level = 0; level < levels; ++level) {
        const float step = pi / static_cast<float>(levels);
        const float angle = (static_cast<float>(level) + 0.5f) * step;
        const Vec2 size = 2.0f * Vec2(radius.x, radius.z) * std::sin(angle);
        // The cosine stretches the heights so that the flat caps lie at the full radius. Eight
        // sides give four rings, at about -1, -0.41, 0.41 and 1 times the radius.
        rings.push_back(Ring(Round(sides, size), {0, -radius.y * std::cos(angle) / std::cos(step / 2), 0}));
    }
    return Skin(rings);
}

Faces Wedge(const Source& shape) {
    const Vec3 size = shape["wedge"].Vector();
    // The top ring has no depth and stands at the front, which leaves an upright front and a slope
    // down to the back.
    return Skin({Ring(Chamfered({size.x, size.z}, Vec2(0)), {0, -size.y / 2, 0}),
                 Ring(Chamfered({size.x, 0}, Vec2(0)), {0, size.y / 2, size.z / 2})});
}

Faces Quad(const Source& shape) {
    const Vec2 half = shape["quad"].Pair() / 2.0f;
    // A single face towards +z, with nothing behind it.
    return {Face{{{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}}}};
}

Faces Plate(const Source& shape) {
    const Vec2 size = shape["plate"].Pair();
    return {Ring(shape.Has("sides") ? Round(Sides(shape, 4), size) : Chamfered(size, Vec2(0)), Vec3(0))};
}

/// Twice the triangle's area; negative when it is clockwise.
float Area(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts off a corner whose triangle holds no other point, and returns that triangle; empty when there is none.
Outline ClipEar(Outline& outline) {
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        const auto inside = [&](Vec2 p) {
            // Points equal to a corner of the triangle do not count, or the corners themselves
            // would block every ear.
            return p != a && p != b && p != c && Area(a, b, p) >= 0 && Area(b, c, p) >= 0 && Area(c, a, p) >= 0;
        };
        // A negative area means that the corner bends inward. A corner on a straight line passes,
        // and its empty triangle is dropped later.
        if (Area(a, b, c) < 0 || std::ranges::any_of(outline, inside)) continue;
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
        return {a, b, c};
    }
    return {};
}

Faces Prism(const Source& shape) {
    Outline outline;
    for (const Source& point : shape["prism"].Items()) outline.push_back(point.Pair());
    if (outline.size() < 3) shape.Fail("needs at least three points");
    float area = 0;
    // The signed areas add up to twice the outline's, even for a concave one, so the sign tells
    // which way it runs.
    for (size_t i = 2; i < outline.size(); ++i) area += Area(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);

    const float front = shape.Number("depth", 0) / 2;
    const auto at = [](const Outline& points, float z) {
        Face face;
        for (Vec2 point : points) face.corners.emplace_back(point, z);
        return face;
    };
    // The walls have to be made while the outline is whole, as the loop below uses it up. Without
    // depth there is only a front.
    Faces faces = front > 0 ? Walls({at(outline, -front), at(outline, front)}) : Faces();
    // A face must be convex, so the caps are cut into triangles: five points give three.
    while (outline.size() >= 3) {
        const Outline ear = ClipEar(outline);
        if (ear.empty()) shape.Fail("the outline crosses itself");
        faces.push_back(at(ear, front));
        if (front > 0) faces.push_back(at({ear.rbegin(), ear.rend()}, -front));
    }
    return faces;
}

Faces Rod(const Source& shape) {
    const std::vector<Source> points = shape["rod"].Items();
    const Vec2 width(2 * shape["radius"].Number());
    Faces faces;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1].Vector();
        const Vec3 span = points[i].Vector() - from;
        if (span == Vec3(0)) points[i].Fail("repeats the point before it");
        const auto ring = [&](size_t point, float y) {
            // Counts points, not length: three points and a taper of 0.5 give widths of 1, 0.75
            // and 0.5, however they are spaced.
            const float along = static_cast<float>(point) / static_cast<float>(points.size() - 1);
            return Ring(Round(Sides(shape, 4), width * glm::mix(Vec2(1), Taper(shape), along)), {0, y, 0});
        };
        // Tips the y axis forward by the slope of the span, then swings it round to the span's
        // heading.
        const Quat turn = Quat(Vec3(0, std::atan2(span.x, span.z), 0)) *
                          Quat(Vec3(std::atan2(std::hypot(span.x, span.z), span.y), 0, 0));
        for (Face& face : Skin({ring(i - 1, 0), ring(i, glm::length(span))})) {
            for (Vec3& corner : face.corners) corner = from + turn * corner;
            faces.push_back(std::move(face));
        }
    }
    return faces;
}

Faces Loft(const Source& shape) {
    Faces rings;
    // Kept from row to row, so a colour holds until another replaces it.
    std::optional<Source> color;
    for (const Source& row : shape["loft"].Items()) {
        std::vector<float> numbers;
        for (const Source& item : row.Items()) {
            if (item.IsText()) {
                color = item;
            } else {
                numbers.push_back(item.Number());
            }
        }
        if (numbers.size() < 3 || numbers.size() > 5) row.Fail("expected [y, width, depth, z, x, colour]");
        // A row may leave out z and x, which then become 0.
        numbers.resize(5);
        const Vec2 size(numbers[1], numbers[2]);
        // `corner` is a share of half the size: on a width of 2, a value of 0.5 cuts off 0.5, and
        // 1 cuts back to the middle.
        const Outline outline = shape.Has("corner") ? Chamfered(size, size * shape["corner"].Number() / 2.0f)
                                                    : Round(Sides(shape, 8), size);
        rings.push_back(Ring(outline, {numbers[4], numbers[0], numbers[3]}));
        rings.back().color = color;
    }
    if (rings.size() < 2) shape.Fail("needs at least two rings");
    Faces faces = Skin(rings);
    // Rows listed from the top down turn the whole skin inside out. A ring is level, so one corner
    // tells its height.
    if (rings.front().corners[0].y > rings.back().corners[0].y)
        for (Face& face : faces) std::ranges::reverse(face.corners);
    return faces;
}

}  // namespace

const Solid* FindSolid(const Source& shape) {
    // The first key names the solid and must stay in front. The table is static, so the returned
    // pointer stays valid.
    static const Solid solids[] = {
        {{"box", "bevel", "taper"}, Box},
        {{"cylinder", "sides", "taper"}, Cylinder},
        {{"sphere", "sides"}, Sphere},
        {{"wedge"}, Wedge},
        {{"quad"}, Quad},
        {{"plate", "sides"}, Plate},
        {{"prism", "depth"}, Prism},
        {{"rod", "radius", "sides", "taper"}, Rod},
        {{"loft", "sides", "corner"}, Loft},
    };
    for (const Solid& solid : solids)
        if (shape.Has(solid.keys.front())) return &solid;
    return nullptr;
}

}  // namespace Bake
