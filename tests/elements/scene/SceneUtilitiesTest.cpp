/*
 * Runs light helpers, a player controller and a screen-grabbing render feature inside a TestApp
 * and compares the outcome with worked-out numbers. Each test spawns objects from JSON, lets
 * frames or seconds pass, then reads the live component or a captured image.
 */
#include <fstream>

#include "elements/scene/GrabScreenFeature.h"
#include "elements/scene/LightOptimize.h"
#include "engine/assets/Model.h"
#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/OffScreen.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "support/TestApp.h"

namespace MySystem {
namespace {

TEST(LightFlicker, RisesToOneAndThenWandersWithinItsRange) {
    TestApp app;
    app.framesPerSecond = 50;
    const Light& light = app.Spawn(R"({"Light": {"intensity": 0}, "LightFlicker": {}})").Require<Light>();
    app.Frames(3);
    // A frame lasts 0.02 s here, so 0.08 is four frames of a 0.15 s rise, one more than the three
    // asked for. Four further frames make 0.16 s, past the end of the rise.
    EXPECT_NEAR(light.intensity, 0.08f / 0.15f, 1e-4);
    app.Frames(4);
    EXPECT_FLOAT_EQ(light.intensity, 1);

    float lowest = 1;
    for (int i = 0; i < 300; ++i) {
        app.Frames();
        lowest = std::min(lowest, light.intensity);
        ASSERT_LE(light.intensity, 1);
    }
    // The upper bound matters too: a light that stayed at 1 would pass the other checks.
    EXPECT_THAT(lowest, testing::AllOf(testing::Ge(0.6f), testing::Lt(0.7f)));
}

TEST(LightOptimize, FollowsThePlayersDistanceAndLeavesWithoutOne) {
    TestApp app;
    constexpr const char* lamp = R"({"Light": {}, "LightOptimize": {"availableDistance": 5}})";
    const SceneObject& early = app.Spawn(lamp);
    app.Frames();
    EXPECT_FALSE(early.GetComponent<LightOptimize>());
    EXPECT_TRUE(early.Require<Light>().IsEnabled());

    SceneObject& player = app.Spawn(R"({"tag": "Player"})");
    const Light& light = app.Spawn(lamp).Require<Light>();
    // The order counts. A distance equal to availableDistance appears twice and keeps the last
    // state: off when coming from 6, on when coming from 4.
    for (const auto& [distance, isOn] : {std::pair{6, false}, {5, false}, {4, true}, {5, true}}) {
        player.SetPosition({distance, 0, 0});
        app.Frames();
        EXPECT_EQ(light.IsEnabled(), isOn) << distance;
    }
}

TEST(SimplePlayerController, LooksWalksAndFallsSteadily) {
    TestApp app;
    app.Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [4, 1, 4]}})");
    const SceneObject& walker = app.Spawn(R"({"CapsuleCollider": {"center": [0, 1, 0]}, "CharacterMotor": {},
        "SimplePlayerController": {"playerCamera": "Eye"}, "children": {"Eye": {"Camera": {}}}})");
    app.Run(0.1);
    EXPECT_TRUE(Cursor::IsLocked());

    Input::Set("<Mouse>/delta", {450, -1000});
    Input::Press("w");
    app.Run(1);
    EXPECT_NEAR(ToEuler(walker.Find("Eye")->LocalRotation()).x, 60, 0.01);
    EXPECT_NEAR(walker.Position().x, 1.15, 0.06);

    Input::Press("leftShift");
    app.Run(1);
    // The floor ends at x = 2, so the first second of running carries the walker over its edge.
    // Only the next second is measured: 4 forward and 150 / 60 = 2.5 down.
    const Vec3 before = walker.Position();
    app.Run(1);
    EXPECT_LT(Distance(walker.Position() - before, {4, -150.0f / 60, 0}), 0.1);
}

TEST(GrabScreenFeature, LetsItsLayersReadThePictureBehindThem) {
    TestApp app;
    // Shaders are sought among the baked files too, and this one lies in no content.
    std::filesystem::create_directories(Host::Current().bakedFolder = app.DataFolder() / "baked");
    std::ofstream(Host::Current().bakedFolder / "negative.glsl") << R"(
        #ifdef VERTEX
        void main() { gl_Position = vec4(gl_VertexID % 4 == 1 ? 0.0 : -1.0, gl_VertexID % 4 == 0 ? 1.0 : -1.0, 0, 1); }
        #else
        uniform sampler2D _GrabPassTransparent;
        out vec4 pixel;
        void main() { pixel = vec4(1.0 - texelFetch(_GrabPassTransparent, ivec2(gl_FragCoord.xy), 0).rgb, 1); }
        #endif)";
    app.Spawn(R"({"Camera": {}})");
    SceneObject& glass = app.Spawn(R"({"layer": "UI", "position": [0, 0, 3],
        "ModelRenderer": {"shader": "negative.glsl", "passTag": "SRPDefaultUnlit"}})");
    auto model = std::make_shared<Model>();
    // Default vertices suffice, because the shader places the corners by gl_VertexID: (-1, 1), (0,
    // -1) and (-1, -1).
    model->meshes.push_back({.vertices{3}, .indices{0, 1, 2}});
    glass.Require<ModelRenderer>().model = model;

    Screen::SetSize({64, 64});
    OffScreen screen;
    const auto feature = std::make_shared<GrabScreenFeature>();
    Graphics::Features().push_back(feature);
    const Image plain = screen.Capture();
    feature->settings.LayerMask = LayerMask::Of({"UI"});
    const Image grabbed = screen.Capture();

    // The triangle ends at the middle of the picture, column 32 of 64, so column 4 is inverted at
    // this height and column 50 is left as it was. Converting to ivec3 drops alpha and avoids byte
    // arithmetic.
    EXPECT_EQ(glm::ivec3(grabbed.At(4, 50)), 255 - glm::ivec3(plain.At(4, 50)));
    EXPECT_EQ(grabbed.At(50, 50), plain.At(50, 50));
}

}  // namespace
}  // namespace MySystem
