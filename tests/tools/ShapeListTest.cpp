/*
 * Builds meshes from short JSON shape lists and checks what the bake makes of them: volume and
 * facing, placing and recolouring, collision layers, skin weights and error messages. The fixture
 * puts a list into a source folder as "model", beside a small "part" that can be included, and
 * runs BuildMesh on it. One test goes on through ToGlb and the engine's own reader, so both ends
 * have to agree on axes, bone order and weights.
 */
#include "bake/Gltf.h"
#include "bake/model/ShapeList.h"
#include "engine/assets/Model.h"
#include "tools/ArtFolder.h"

namespace Bake {
namespace {

using testing::HasSubstr;

class ShapeList : public ArtFolder {
protected:
    // `settings` is pasted in raw before "shapes", so it has to end with a comma unless it is
    // empty. `shapes` may hold several objects, separated by commas.
    Mesh Build(const std::string& shapes, const std::string& settings = "") {
        SourceFolder folder = Folder({{"model", "{" + settings + R"("shapes": [)" + shapes + "]}"},
                                      {"part", R"({"shapes": [{"box": [1, 1, 1], "color": "paint"}]})"}});
        return BuildMesh(folder, "model");
    }
};

/// Right only for a surface that is closed and faces outward everywhere.
template <class Triangles>
float Volume(const Triangles& surface) {
    // For a closed surface the sum is the same from any apex. This one lies off the origin, so a
    // missing face in a plane through the origin still changes the result.
    const Vec3 apex(3, -2, 5);
    float volume = 0;
    for (size_t i = 0; i < surface.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return surface.vertices[surface.indices[i + n]].position - apex; };
        // A sixth of the triple product is the signed volume of the tetrahedron from the apex to
        // the triangle. What lies outside the solid is added by one face and taken away by
        // another.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ShapeList, SolidsAreClosedAndFaceOutward) {
    // Some of the sums: taper 0 makes a pyramid, 2 * 2 * 3 / 3 = 4. A bevel of 1 leaves an
    // octahedron, 4 / 3. The four-sided cylinder is a 2 by 2 column, 4 * 3 = 12. The prism is 3 by
    // 2 less a 1 by 1 notch, 5 * 2 = 10. The rod is 2 + 5 long and 1 by 1 across. Mirroring in x
    // and z gives four boxes, and the repeats give 2 * 3 = 6.
    const std::pair<std::string, float> cases[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": [2, 3, 2], "taper": 0)", 4},
        {R"("box": [2, 2, 2], "bevel": 1)", 4.0f / 3},
        {R"("cylinder": [1, 3], "sides": 4)", 12},
        {R"("sphere": 1, "sides": 48)", 4.19f},
        {R"("wedge": [1, 2, 3])", 3},
        {R"("prism": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]], "depth": 2)", 10},
        {R"("rod": [[0, 0, 0], [0, -2, 0], [3, 2, 0]], "radius": 0.5)", 7},
        {R"("loft": [[2, 1, 1, 0.5], [0, 1, 1]], "corner": 1)", 1},
        {R"("box": [1, 1, 1], "at": [2, 0, 2], "turn": [10, 20, 30], "mirror": "xz")", 4},
        {R"("box": [1, 1, 1], "repeat": [{"count": 2, "step": [2, 0, 0]}, {"count": 3, "turn": [0, 90, 0]}])", 6},
    };
    // A solid that is inside out gives a negative volume, so this catches wrong facing as well as
    // wrong size.
    for (const auto& [shape, volume] : cases)
        EXPECT_NEAR(Volume(Build("{" + shape + R"(, "color": "red"})").lit), volume, 0.02f) << shape;
}

TEST_F(ShapeList, AnIncludeIsPlacedAndRecoloured) {
    // The inner swap works first: "paint" becomes "red", which the outer swap turns into
    // "redGlow". The box therefore ends up among the glowing triangles.
    const Mesh mesh = Build(R"({"at": [0, 5, 0], "turn": [0, 90, 0], "swap": {"red": "redGlow"}, "group": [
        {"include": "part", "at": [0, 0, 10], "swap": {"paint": "red"}}]})");
    EXPECT_THAT(mesh.lit.vertices, testing::IsEmpty());
    ASSERT_EQ(mesh.glowing.indices.size(), 36u);
    // The quarter turn about y carries (0, 0, 10) to (10, 0, 0), and the group's "at" adds 5 in y.
    // A corner of a unit box is sqrt(3) / 2 = 0.866 from its centre.
    for (const Vertex& vertex : mesh.glowing.vertices)
        EXPECT_NEAR(Distance(vertex.position, {10, 5, 0}), 0.866f, 1e-3f);
}

// A solid shape stops the camera as well as characters, a barrier is unseen and stops both, and a fence stops
// characters alone.
TEST_F(ShapeList, EachBlockTakesTheLayerOfWhatItStops) {
    const Mesh mesh = Build(R"({"box": [1, 2, 1], "at": [4, 1, 0], "color": "red", "solid": true},
        {"barrier": [1, 3, 1], "at": [0, 1.5, 0]}, {"barrier": [2, 16, 1], "at": [0, 8, 9], "fence": true})");
    ASSERT_EQ(mesh.blocks.size(), 3u);
    EXPECT_EQ(mesh.blocks[0].layer, "Default");
    // Column 3 of a block's transform is its place, and the length of column 1 is its height.
    EXPECT_NEAR(mesh.blocks[0].transform[3].x, 4, 1e-4f);
    EXPECT_EQ(mesh.blocks[1].layer, "Barrier");
    EXPECT_EQ(mesh.blocks[2].layer, "Fence");
    EXPECT_NEAR(Length(Vec3(mesh.blocks[2].transform[1])), 16, 1e-4f);
}

TEST_F(ShapeList, TheEngineReadsBackASkinnedLimbAndItsMirrorImage) {
    // "scale" doubles the ring heights 0.9, 1.14 and 1.4 to 1.8, 2.28 and 2.8. The list names
    // right-hand bones, and the mirror image has to find the left-hand ones.
    const Mesh mesh =
        Build(R"({"loft": [[0.9, 0.1, 0.1], [1.14, 0.1, 0.1], [1.4, 0.1, 0.1]], "sides": 4, "at": [0.3, 0, 0],
                                "color": "red", "mirror": "x", "bone": ["RightUpperArm", "RightLowerArm"]})",
              R"("skinned": true, "scale": 2, "joints": {"RightUpperArm": [0.3, 1.43, 0]},)");
    const Model model = Model::FromGltf(ToGlb(mesh), "model.glb");
    // The list moves the right upper arm, yet the left hand is looked at: this covers the twin,
    // the children that follow a joint and the scale in one go.
    EXPECT_LT(Distance(Vec3(model.RestMatrices().at(model.FindNode("LeftHand"))[3]), {-0.6f, 1.74f, 0}), 1e-4f);
    // A limb is 0.1 * 0.1 * 0.5 = 0.005. Doubling its size makes that 0.04, and there are two
    // limbs.
    EXPECT_NEAR(Volume(model.meshes.at(0)), 0.08f, 1e-3f);
    for (const ModelVertex& vertex : model.meshes[0].vertices) {
        std::map<std::string, float> weights;
        // A vertex holds indices into the skin's joints, which in turn lead to nodes. Slots that
        // are not used weigh 0 and leave the sums alone.
        for (int i = 0; i < 4; ++i) weights[model.nodes[model.joints[vertex.joints[i]].node].name] += vertex.weights[i];
        const std::string side = vertex.position.x > 0 ? "Right" : "Left";
        // The limits 2.5 and 2 tell the three rings apart: the top one follows the upper arm, the
        // middle one is shared equally, and the lowest follows the lower arm.
        const float upper = vertex.position.y > 2.5f ? 1 : vertex.position.y > 2 ? 0.5f : 0;
        EXPECT_NEAR(weights[side + "UpperArm"], upper, 0.01f);
        EXPECT_NEAR(weights[side + "LowerArm"], 1 - upper, 0.01f);
    }
}

TEST_F(ShapeList, AMistakeNamesItsFileAndPlace) {
    // A mistake inside an include is reported under the included file. The last list breaks off,
    // so it fails as JSON and the message has a file but no key.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"box": [1, 1], "color": "red"})", "model.json/shapes/0/box: expected 3 numbers"},
        {R"({"box": 1, "colour": "red"})", "model.json/shapes/0/colour: unknown key"},
        {R"({"box": 1, "color": "red", "bone": "Head"})", "model.json/shapes/0/bone: only a skinned model"},
        {R"({"include": "part"})", "part.json/shapes/0/color: unknown colour 'paint'"},
        {R"({"include": "absent"})", "model.json/shapes/0/include: there is no shape list"},
        {R"({"include": "model"})", "model.json/shapes/0: includes itself"},
        {R"({"box": )", "model.json: "},
    };
    for (const auto& [shape, error] : cases)
        EXPECT_THAT(ErrorOf([&, &text = shape] { Build(text); }), HasSubstr(error));
}

}  // namespace
}  // namespace Bake
