/*
 * Turns a shape list into a mesh of flat faces, plus the blocks that stop characters. `BuildMesh`
 * makes a fresh builder for each mesh, which walks the tree of shapes depth first and hands down a
 * `Context` by value, so that siblings cannot affect each other. Solids give faces in their own
 * space; each copy of a shape then places, paints and, on a skinned model, binds them. Joints must
 * be moved before the first shape is added, while occlusion and then the final scale follow the
 * last.
 */
#include "bake/model/ShapeList.h"

#include <algorithm>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "bake/model/Occlusion.h"
#include "bake/model/Palette.h"
#include "bake/model/Solids.h"
#include "engine/math/Bounds.h"

namespace Bake {
namespace {

constexpr std::string_view commonKeys[] = {"at",     "turn",   "scale", "color", "shade", "glow", "swap",
                                           "repeat", "mirror", "bone",  "vary",  "solid", "sheer"};
/// Within this distance of a joint, in metres, a vertex follows the bones on both sides of it.
constexpr float jointBlend = 0.06f;
// An include that leads back to itself would recurse for ever; the count in `Context::depth` stops
// it at the 65th level.
constexpr int deepestNesting = 64;

/// What a shape inherits from the groups around it.
struct Context {
    Mat4 transform{1};
    std::optional<Source> color;
    float shade = 1;
    float vary = 0;
    bool glows = false;
    bool isSheer = false;
    /// Outermost first.
    std::vector<Source> swaps;
    // The innermost list given replaces the outer ones. `Bind` walks it from first to last.
    std::vector<int> bones;
    // True after an odd number of reflections in x, when `Bind` takes the twin of each bone.
    bool otherSide = false;
    int depth = 0;
};

struct Copy {
    Mat4 transform;
    bool otherSide = false;
};

Mat4 Placement(Vec3 at, Vec3 turn) {
    return glm::translate(Mat4(1), at) * glm::mat4_cast(FromEuler(turn));
}

/// Where a shape stands in its parent, once for each repeat and reflection.
std::vector<Copy> Copies(const Source& shape) {
    // The scale acts first, then the turn, then the move, so a shape's scale does not stretch its
    // own `at`.
    const Mat4 placement = Placement(shape.Vector("at", Vec3(0)), shape.Vector("turn", Vec3(0)));
    std::vector<Copy> copies{{glm::scale(placement, shape.Vector("scale", Vec3(1)))}};
    // Each change multiplies from the left, so steps and reflections follow the parent's axes and
    // not those of the turned shape.
    const auto duplicate = [&](size_t count, const Mat4& change, bool flipsSide) {
        for (size_t i = 0; i < count; ++i)
            copies.push_back({change * copies[i].transform, copies[i].otherSide != flipsSide});
    };
    if (shape.Has("repeat")) {
        for (const Source& repeat : shape["repeat"].Items()) {
            repeat.Allow({"count", "step", "turn"});
            // Fixed before the loop, so that each step copies the original row and not the copies
            // just made. A count of 3 followed by a count of 2 gives 3 copies, then 6.
            const size_t row = copies.size();
            for (int i = 1; i < repeat["count"].Count(1); ++i) {
                const auto times = static_cast<float>(i);
                duplicate(row,
                          Placement(repeat.Vector("step", Vec3(0)) * times, repeat.Vector("turn", Vec3(0)) * times),
                          false);
            }
        }
    }
    if (shape.Has("mirror")) {
        // Each axis doubles all that came before it: "xz" turns one copy into four. Only a
        // reflection in x changes sides.
        for (char axis : shape["mirror"].Text()) {
            if (axis < 'x' || axis > 'z') shape["mirror"].Fail("expected axes, such as \"x\" or \"xz\"");
            Mat4 reflection(1);
            reflection[axis - 'x'][axis - 'x'] = -1;
            duplicate(copies.size(), reflection, axis == 'x');
        }
    }
    return copies;
}

/// The transform that turns a cube of side 1 into the box round the faces.
Mat4 BoxRound(const std::vector<Face>& faces, const Source& shape) {
    // A group, an include or a barrier has no faces of its own, and so nothing to measure.
    if (faces.empty()) shape.Fail("only a single shape can be solid");
    Bounds bounds = Bounds::FromCenter(faces.front().corners.front(), Vec3(0));
    for (const Face& face : faces)
        for (Vec3 corner : face.corners) bounds.Include(corner);
    return Compose(bounds.Center(), noRotation, bounds.Size());
}

class MeshBuilder {
public:
    explicit MeshBuilder(SourceFolder& folder) : folder(folder), palette(LoadPalette(folder)) {}

    Mesh Build(const Source& file) {
        file.Allow({"shapes", "skinned", "joints", "scale", "occlusion"});
        if (file.Flag("skinned")) mesh.skeleton = Skeleton::Load(folder);
        // Comes before the shapes, as `Bind` measures vertices against the joints where they stand
        // by then.
        if (file.Has("joints"))
            for (const auto& [name, joint] : file["joints"].Members()) {
                const int bone = BoneNamed(name, joint);
                mesh.skeleton->MoveJoint(bone, joint.Vector());
            }

        for (const Source& shape : file["shapes"].Items()) AddShape(shape, {});
        if (mesh.lit.indices.empty() && mesh.glowing.indices.empty()) file.Fail("has no faces");

        // Runs before the scale, so the reach is in the units of the shape list. Glowing faces are
        // left as they are.
        if (file.Has("occlusion")) BakeOcclusion(mesh.lit, file["occlusion"].Number());

        const float scale = file.Number("scale", 1);
        for (Surface* surface : {&mesh.lit, &mesh.glowing})
            for (Vertex& vertex : surface->vertices) vertex.position *= scale;
        // The scale goes on the left so that it moves the block's centre as well as changing its
        // size.
        for (Block& block : mesh.blocks) block.transform = glm::scale(Mat4(1), Vec3(scale)) * block.transform;
        if (mesh.skeleton)
            for (Bone& bone : mesh.skeleton->bones) bone.position *= scale;
        // Empties the builder, which is therefore good for one mesh only.
        return std::move(mesh);
    }

private:
    int BoneNamed(const std::string& name, const Source& place) const {
        if (!mesh.skeleton) place.Fail("only a skinned model has bones");
        const int bone = mesh.skeleton->Find(name);
        if (bone < 0) place.Fail("unknown bone '" + name + "'");
        return bone;
    }

    // Shades multiply, so 0.8 inside 0.5 gives 0.4, while colour, `vary` and bones replace what
    // was inherited. Glow and sheer can only be switched on; a child cannot undo them. The
    // transform and the side are left to `AddShape`, since they differ from copy to copy.
    Context Inherit(Context context, const Source& shape) const {
        if (++context.depth > deepestNesting) shape.Fail("includes itself");
        if (shape.Has("color")) context.color = shape["color"];
        if (shape.Has("swap")) context.swaps.push_back(shape["swap"]);
        context.shade *= shape.Number("shade", 1);
        context.vary = shape.Number("vary", context.vary);
        context.glows |= shape.Flag("glow");
        context.isSheer |= shape.Flag("sheer");
        if (shape.Has("bone")) {
            context.bones.clear();
            for (const Source& bone : shape["bone"].Items()) context.bones.push_back(BoneNamed(bone.Text(), bone));
        }
        return context;
    }

    // Gives the shapes nested in one that is no solid, and none for a barrier. It marks `context`
    // as sheer when the included list is, so it has to run after `Inherit` and before a child is
    // added.
    std::vector<Source> Children(const Source& shape, Context& context) {
        if (shape.Has("group")) {
            shape.Allow(commonKeys, {{"group"}});
            return shape["group"].Items();
        }
        if (shape.Has("barrier")) {
            shape.Allow(commonKeys, {{"barrier", "fence"}});
            return {};
        }
        if (!shape.Has("include")) shape.Fail("names no shape");
        shape.Allow(commonKeys, {{"include"}});
        const std::string name = shape["include"].Text();
        if (!folder.Contains(name)) shape["include"].Fail("there is no shape list '" + name + "'");
        const Source part = folder.Open(name);
        context.isSheer |= part.Flag("sheer");
        return part["shapes"].Items();
    }

    // Builds faces and children once, then places them for each copy. Children start from the
    // copy's transform, so repeats multiply: a child repeated 4 times in a group repeated 3 times
    // appears 12 times.
    void AddShape(const Source& shape, const Context& parent) {
        const Solid* solid = FindSolid(shape);
        if (solid) shape.Allow(commonKeys, solid->keys);
        const std::vector<Face> faces = solid ? solid->build(shape) : std::vector<Face>();
        Context context = Inherit(parent, shape);
        const std::vector<Source> children = solid ? std::vector<Source>() : Children(shape, context);

        for (const Copy& copy : Copies(shape)) {
            context.transform = parent.transform * copy.transform;
            context.otherSide = parent.otherSide != copy.otherSide;
            for (const Source& child : children) AddShape(child, context);
            if (shape.Has("barrier"))
                mesh.blocks.push_back({glm::scale(context.transform, shape["barrier"].Vector()),
                                       shape.Flag("fence") ? "Fence" : "Barrier"});
            if (shape.Flag("solid")) mesh.blocks.push_back({context.transform * BoxRound(faces, shape)});
            if (faces.empty()) continue;
            if (mesh.skeleton && context.bones.empty()) shape.Fail("needs a bone");
            // One draw for each copy keeps its faces alike while repeats differ. The draws form a
            // sequence, so a new shape with faces shifts the draws of those after it.
            const auto draw = random();
            for (const Face& face : faces) {
                const auto& color = face.color ? face.color : context.color;
                if (!color) shape.Fail("needs a colour");
                AddFace(face, PaintOf(*color, context, draw), context);
            }
        }
    }

    Paint PaintOf(const Source& color, const Context& context, size_t draw) const {
        const auto pick = [&](const Source& choices) {
            const std::vector<Source> items = choices.Items();
            if (items.empty()) choices.Fail("lists no colours");
            return items[draw % items.size()];
        };
        Source name = pick(color);
        // Goes from the innermost swap outward, each working on the result of the one before: red
        // to blue, inside blue to green, ends as green.
        for (auto swap = context.swaps.rbegin(); swap != context.swaps.rend(); ++swap)
            if (swap->Has(name.Text())) name = pick((*swap)[name.Text()]);
        const auto found = palette.find(name.Text());
        if (found == palette.end()) name.Fail("unknown colour '" + name.Text() + "'");
        // Dividing by 64 drops the low bits, which choose among 2 or 4 colours, so that brightness
        // does not follow that choice. The remainder runs from 0 to 200 and the factor from 1 -
        // vary to 1 + vary: with `vary` at 0.1, a remainder of 150 gives 1.05.
        const float variation = 1 + context.vary * (static_cast<float>(draw / 64 % 201) / 100 - 1);
        return {glm::min(found->second.color * context.shade * variation, Vec3(1)),
                found->second.glows || context.glows};
    }

    void AddFace(const Face& face, const Paint& paint, const Context& context) {
        // Tapers and missing bevels pinch edges to nothing.
        const auto touch = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5f; };
        std::vector<Vec3> corners = face.corners;
        for (Vec3& corner : corners) corner = context.transform * Vec4(corner, 1);
        corners.erase(std::unique(corners.begin(), corners.end(), touch), corners.end());
        if (touch(corners.front(), corners.back())) corners.pop_back();
        // A reflection turns the winding round, which would point the normal inward.
        if (glm::determinant(context.transform) < 0) std::ranges::reverse(corners);

        Vec3 normal(0);
        // The sum points along the normal and is twice the face's area long. Fewer than three
        // corners leave it at zero, so a collapsed face is dropped below.
        for (size_t i = 2; i < corners.size(); ++i)
            normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        if (glm::length(normal) < 1e-9f) return;

        Surface& surface = paint.glows ? mesh.glowing : mesh.lit;
        const auto first = static_cast<uint32_t>(surface.vertices.size());
        // A fan from the first corner, which suits convex faces only: a quad that starts at vertex
        // 8 gives 8, 9, 10 and 8, 10, 11.
        for (uint32_t i = 2; i < corners.size(); ++i)
            surface.indices.insert(surface.indices.end(), {first, first + i - 1, first + i});
        for (Vec3 corner : corners) {
            surface.vertices.push_back({corner, glm::normalize(normal), paint.color});
            surface.vertices.back().isSheer = context.isSheer;
            if (mesh.skeleton) Bind(surface.vertices.back(), context);
        }
    }

    /// Walks along the chain of bones until it reaches the joint that the vertex has not passed.
    void Bind(Vertex& vertex, const Context& context) const {
        const Skeleton& skeleton = *mesh.skeleton;
        const auto link = [&](size_t i) {
            return context.otherSide ? skeleton.Twin(context.bones[i]) : context.bones[i];
        };
        // `AddShape` has made sure that there is a first bone.
        vertex.bone = link(0);
        for (size_t i = 1; i < context.bones.size(); ++i) {
            const Vec3 joint = skeleton.bones[link(i)].position;
            // How far the vertex lies beyond the joint, measured along this bone's offset;
            // negative before the joint.
            const float past = glm::dot(vertex.position - joint, glm::normalize(skeleton.Offset(link(i))));
            if (past <= -jointBlend) return;
            if (past < jointBlend) {
                vertex.otherBone = link(i);
                // Gives 0 at 6 cm before the joint, 0.5 level with it and 1 at 6 cm past it, so
                // nothing jumps where a single bone takes over.
                vertex.blend = glm::smoothstep(-jointBlend, jointBlend, past);
                return;
            }
            vertex.bone = link(i);
        }
    }

    // Has to outlive the builder.
    SourceFolder& folder;
    Palette palette;
    Mesh mesh;
    /// Never seeded, so that every bake draws the same colours.
    std::mt19937 random;
};

}  // namespace

Surface Surface::Only(bool isSheer) const {
    Surface part;
    std::vector<uint32_t> newIndices;
    for (const Vertex& vertex : vertices) {
        // Skipped vertices get an entry too, to keep in step with `vertices`: for the flags no,
        // yes, yes, `Only(true)` records 0, 0, 1.
        newIndices.push_back(static_cast<uint32_t>(part.vertices.size()));
        if (vertex.isSheer == isSheer) part.vertices.push_back(vertex);
    }
    // `AddFace` gives all corners of a face the same flag, so triangles are kept or dropped whole.
    for (const uint32_t index : indices)
        if (vertices[index].isSheer == isSheer) part.indices.push_back(newIndices[index]);
    return part;
}

Mesh BuildMesh(SourceFolder& folder, const std::string& name) {
    return MeshBuilder(folder).Build(folder.Open(name));
}

}  // namespace Bake
