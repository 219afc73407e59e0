/*
 * Loads the figure from TestModel and checks both the conversion out of glTF's space and the
 * refusal of damaged files. Damage is done to the figure's JSON or numbers before Glb packs them,
 * so each case reaches the loader as a complete file with one fault.
 */
#include "TestModel.h"
#include "engine/assets/Model.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

TEST(Model, IsMirroredIntoTheEnginesSpace) {
    const Model model = Model::FromGltf(TestModel().Glb(), "figure.glb");
    const ModelMesh& mesh = model.meshes.at(0);
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices.at(i)].position; };
    EXPECT_EQ(mesh.vertices[1].position, Vec3(-1, 0, 0));
    // Negating x alone would turn the triangle's face to -z. The product matches the normal only
    // if the order of the corners is reversed as well.
    EXPECT_EQ(Cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.vertices[0].normal);
    EXPECT_EQ(mesh.vertices[1].color, Vec4(0, 1, 0, 1));
    EXPECT_EQ(mesh.color, Vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(mesh.emissive, Vec3(0, 0, 1));

    // A vertex names a position in the skin's joint list, not a node. Joint 1 leads to node 0, the
    // hand.
    const int hand = model.joints.at(mesh.vertices[1].joints[0]).node;
    EXPECT_EQ(model.nodes[hand].name, "LeftHand");
    EXPECT_EQ(model.RestMatrices()[hand][3], Vec4(-0.5f, 1, 0, 1));
}

TEST(Model, DamageIsAnErrorThatNamesTheFile) {
    const std::pair<std::function<void(TestModel&)>, const char*> cases[] = {
        {[](TestModel& m) { m.Item("accessors", 0)["count"] = 4; }, "outside its buffer"},
        {[](TestModel& m) { m.Item("bufferViews", 0)["byteOffset"] = 100000; }, "outside its buffer"},
        {[](TestModel& m) { m.Item("accessors", 1)["count"] = 2; }, "differ in length"},
        {[](TestModel& m) { m.Item("nodes", 0)["children"] = Json::Array{2}; }, "its own ancestor"},
        {[](TestModel& m) { m.Item("nodes", 3)["mesh"] = 7; }, "no mesh 7"},
        {[](TestModel& m) { m.Item("skins", 0)["joints"] = Json::Array{1}; }, "missing joint"},
        {[](TestModel& m) { m.numbers[0] = NAN; }, "not finite"},
        {[](TestModel& m) { m.json = Json::Members{}; }, "not a readable"},
    };
    for (const auto& [damage, problem] : cases) {
        TestModel figure;
        damage(figure);
        EXPECT_THAT(ErrorOf([&] { Model::FromGltf(figure.Glb(), "figure.glb"); }),
                    testing::AllOf(testing::StartsWith("figure.glb: "), testing::HasSubstr(problem)));
    }
    const std::string whole = TestModel().Glb();
    // The steps of 13 bytes cut the file at varying offsets within its four-byte words, starting
    // with an empty file and stopping short of the whole one.
    for (size_t size = 0; size < whole.size(); size += 13)
        EXPECT_THAT(ErrorOf([&] { Model::FromGltf(whole.substr(0, size), "cut.glb"); }),
                    testing::StartsWith("cut.glb"));
}

}  // namespace
}  // namespace Engine
