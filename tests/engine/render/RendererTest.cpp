/*
 * Draws small scenes off screen and checks the pixels or triangle counts that come out. Two
 * fixtures set the stage with a white floor, a sun, a camera and a hero. A test changes the scene,
 * lets the app run frames where a virtual camera or an effect has to catch up, and then captures a
 * picture. World points are turned into pixels with the camera's own matrices, so the checks
 * follow the camera wherever it has been moved. Magenta marks what is to be counted, since the
 * plain scene shows none of it.
 */
#include "engine/assets/Model.h"
#include "engine/feedback/FloatingBar.h"
#include "engine/math/Random.h"
#include "engine/platform/OffScreen.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::HasSubstr;

/// A white floor round the origin, lit from its left by the sun, on a small screen.
void SpawnFloorAndSun(TestApp& app) {
    // This gives the 4 to 3 shape that the tests pass to Projection; another shape would shift the
    // points they look up.
    Screen::SetSize({320, 240});
    // Turned by 90 degrees and tilted 45 down, the light travels towards +x, so a thing of height
    // h throws a shadow h long on that side.
    app.Spawn(R"({"rotation": [45, 90, 0], "Light": {"kind": "Sun"}})");
    auto floor = std::make_shared<Model>();
    floor->meshes.push_back({.vertices{{{-20, 0, -20}}, {{0, 0, 20}}, {{20, 0, -20}}}, .indices{0, 1, 2}});
    SceneObject::Create("Floor").AddComponent<ModelRenderer>().model = floor;
}

/// A hero at the origin on a white floor, seen from the front and lit from his left.
struct Picture : testing::Test {
    Picture() { SpawnFloorAndSun(app); }

    // Projects the point as the camera does and reads the colour there, without alpha. Dividing by
    // w gives -1 to 1 on both axes, y is negated because image rows run downwards, and adding 1
    // and halving gives a share of the picture: a point dead ahead lands at pixel (160, 120) of
    // 320 by 240. The point has to lie in front of the camera and inside the view, as nothing here
    // clamps it.
    glm::ivec3 ColorAt(const Image& image, Vec3 point) const {
        const Vec4 clip = camera.Projection(4.0f / 3) * camera.CurrentView().ViewMatrix() * Vec4(point, 1);
        const Vec2 pixel = (Vec2(clip.x, -clip.y) / clip.w + 1.0f) / 2.0f * Vec2(image.size);
        return image.At(int(pixel.x), int(pixel.y));
    }

    // Takes a new picture at each call and counts exact matches only, so magenta that is shaded or
    // blended is left out.
    int Count(Image::Pixel color) { return int(std::ranges::count(screen.Capture().pixels, color)); }

    /// Of the picture, the pixels that show the hero, painted over in magenta.
    int HeroPixels() {
        const Image image = screen.Capture();
        return int(
            std::ranges::count_if(image.pixels, [](Image::Pixel p) { return p.r > 230 && p.g < 30 && p.b > 230; }));
    }

    /// A camera follows the hero from behind, tilted by `tilt` degrees, and paints him over: how much of him it shows
    /// with nothing in front.
    int FollowHim(float tilt) {
        SceneObject& pivot = SceneObject::Create("Pivot", &hero);
        pivot.SetLocalPosition({0, 1.45f, 0});
        VirtualCamera& follower = app.Spawn(R"({"VirtualCamera": {"distance": 4.5}})").Require<VirtualCamera>();
        follower.tilt = tilt;
        follower.follow = pivot;
        // He stays painted after this returns, so that a later HeroPixels can be set against the
        // count returned here.
        hero.Require<ModelRenderer>().Flash(Color(1, 0, 1, 1), 1e6f);
        app.Frames();
        return HeroPixels();
    }

    static constexpr Image::Pixel magenta{255, 0, 255, 255};

    // Declared first because the members below spawn into it, and so destroyed last. The
    // constructor's body runs after all of them, so the floor and the sun join a scene that
    // already has its camera and hero.
    TestApp app;
    Camera& camera =
        app.Spawn(R"({"position": [0, 2.5, 4], "rotation": [20, 180, 0], "Camera": {}})").Require<Camera>();
    SceneObject& hero = app.Spawn(R"({"ModelRenderer": {"model": "models/hero.glb"},
                                      "Outline": {"enabled": false, "color": "#ff00ff", "width": 12}})");
    OffScreen screen;
};

TEST_F(Picture, ShadowsFallAwayFromTheSunAtEveryQuality) {
    std::vector<Image> seen;
    for (int level = 0; level < int(Graphics::QualityLevels().size()); ++level) {
        Graphics::SetQualityLevel(level);
        const Image image = screen.Capture();
        // At 45 degrees, what is 1.2 high throws its shadow as far as x = 1.2, so the hero's upper
        // body darkens that spot while its mirror image at -1.2 stays lit. The margin of 40 keeps
        // a slight difference in shading from passing for a shadow.
        EXPECT_LT(ColorAt(image, {1.2f, 0, 0}).r, ColorAt(image, {-1.2f, 0, 0}).r - 40) << level;
        for (const Image& other : seen) EXPECT_FALSE(image.pixels == other.pixels) << level;
        seen.push_back(image);
    }
    // With shadows off the two spots must match, which shows that the difference above came from
    // the shadow and not from the view.
    Graphics::SetShadowMode(ShadowMode::None);
    const Image image = screen.Capture();
    EXPECT_NEAR(ColorAt(image, {1.2f, 0, 0}).r, ColorAt(image, {-1.2f, 0, 0}).r, 5);
}

/// The hero's floor and sun, with a post that shadows the floor in front of the camera. A renderer keeps what it can
/// of the shadows of what stands still, and only one can draw at a time.
struct ShadowsOfWhatStandsStill : testing::Test {
    ShadowsOfWhatStandsStill() {
        SpawnFloorAndSun(app);

        auto box = std::make_shared<Model>();
        ModelMesh& mesh = box->meshes.emplace_back();
        // The bits of the number pick the side on each axis: bit 0 for x, bit 1 for y, bit 2 for
        // z. Corner 6 is 110 in binary, so it lies at (-0.15, 2, 0.15).
        for (int corner = 0; corner < 8; ++corner) {
            mesh.vertices.push_back(
                {{corner & 1 ? 0.15f : -0.15f, corner & 2 ? 2.0f : 0.0f, corner & 4 ? 0.15f : -0.15f}});
        }
        for (const auto& [a, b, c, d] :
             {std::array{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}}) {
            // Cuts the side into two triangles that turn the same way: 0, 2, 6, 4 becomes 0, 2, 6
            // and 0, 6, 4. Six sides make 36 indices.
            for (const int corner : {a, b, c, a, c, d}) mesh.indices.push_back(uint32_t(corner));
        }
        post.AddComponent<ModelRenderer>().model = box;
    }

    /// Each changes the scene from where the one before left it, and may draw on the way.
    std::vector<std::pair<const char*, std::function<void(OffScreen&)>>> Changes() {
        // The list is run more than once, so its first change has to put back all that the later
        // ones move: the post, and the camera's place and rotation. The post's being active is put
        // back by "back" before the list ends.
        SceneObject& eye = camera.Owner();
        return {
            {"standing",
             [&](OffScreen&) {
                 post.SetPosition({-1.5f, 0, 0.5f});
                 eye.SetPosition(place);
                 eye.SetRotation(FromEuler({20, 180, 0}));
             }},
            {"moved",
             [&](OffScreen&) {
                 post.SetPosition({-1, 0, -0.5f});
             }},
            {"the camera stepped aside", [&](OffScreen&) { eye.SetPosition(place + Vec3(0.7f, 0, 0)); }},
            {"the camera turned",
             [&](OffScreen&) {
                 eye.SetRotation(FromEuler({20, 160, 0}));
             }},
            {"gone", [&](OffScreen&) { post.SetActive(false); }},
            {"back", [&](OffScreen&) { post.SetActive(true); }},
            {"the camera walked away and back",
             [&](OffScreen& screen) {
                 eye.SetPosition(place + Vec3(0, 0, 30));
                 screen.Draw();
                 eye.SetPosition(place);
             }},
        };
    }

    TestApp app;
    const Vec3 place{0, 2.5f, 4};
    Camera& camera = app.Spawn(R"({"Camera": {}})").Require<Camera>();
    SceneObject& hero = app.Spawn(R"({"ModelRenderer": {"model": "models/hero.glb"}})");
    SceneObject& post = SceneObject::Create("Post");
};

TEST_F(ShadowsOfWhatStandsStill, AreTheSameKeptAsDrawnAfresh) {
    for (int level = 0; level < int(Graphics::QualityLevels().size()); ++level) {
        Graphics::SetQualityLevel(level);
        std::vector<Image> afresh;
        for (const auto& [what, change] : Changes()) {
            // The change may draw, so it gets a screen of its own. The second emplace destroys
            // that screen before it makes the next, which then captures with nothing kept from
            // earlier frames, and two are never alive at once.
            std::optional<OffScreen> screen;
            screen.emplace();
            change(*screen);
            screen.emplace();
            afresh.push_back(screen->Capture());
        }
        OffScreen screen;
        for (size_t step = 0; const auto& [what, change] : Changes()) {
            change(screen);
            // Right after the change, and again once all has come to rest and its shadow is kept.
            EXPECT_EQ(screen.Capture().pixels, afresh[step].pixels) << what << ", at level " << level;
            for (int frame = 0; frame < 8; ++frame) screen.Draw();
            EXPECT_EQ(screen.Capture().pixels, afresh[step].pixels) << what << ", at rest, at level " << level;
            // The pictures must really differ, or the comparisons above would also hold for a
            // renderer that never updates. Step 0 has none before it and the last step is left
            // out, so of the seven changes, steps 1 to 5 are checked.
            if (step > 0 && step + 1 < afresh.size()) {
                EXPECT_FALSE(afresh[step].pixels == afresh[step - 1].pixels) << what << ", at level " << level;
            }
            ++step;
        }
    }
}

TEST_F(Picture, AnOutlineSurroundsItsModelWithoutCoveringIt) {
    const glm::ivec3 chest = ColorAt(screen.Capture(), {0, 1.3f, 0.1f});
    EXPECT_EQ(Count(magenta), 0);
    hero.Require<Outline>().SetEnabled(true);
    EXPECT_GT(Count(magenta), 200);
    EXPECT_EQ(ColorAt(screen.Capture(), {0, 1.3f, 0.1f}), chest);
}

TEST_F(Picture, SheerSceneryThinsOutOnlyInFrontOfWhatTheCameraFollows) {
    auto sheet = std::make_shared<Model>();
    sheet->meshes.push_back({.vertices{{{-9, -9, 0}}, {{0, 9, 0}}, {{9, -9, 0}}},
                             .indices{0, 1, 2},
                             .color{1, 0, 1, 1},
                             .emissive{1, 0, 1},
                             .isSheer = true});
    SceneObject& wall = SceneObject::Create("Wall");
    wall.AddComponent<ModelRenderer>().model = sheet;
    app.Spawn(R"({"VirtualCamera": {"distance": 5}})").Require<VirtualCamera>().follow = hero;
    hero.SetPosition({0, 1, 0});
    app.Frames();

    const auto coveredWithWallAt = [&](float z) {
        wall.SetPosition({0, 0, z});
        const Image image = screen.Capture();
        const auto isWall = [&](int x, int y) { return image.At(x, y).r > 200 && image.At(x, y).g < 60; };
        int covered = 0;
        // Samples a block of 4 by 4 pixels to the upper right of the middle, with i % 4 as the
        // column and i / 4 as the row: i = 6 is pixel (212, 81).
        for (int i = 0; i < 16; ++i) covered += isWall(210 + i % 4, 80 + i / 4);
        return covered;
    };
    // The virtual camera looks from 5 away on the side of -z. Behind the hero the wall is whole,
    // in front of him one pixel in four is left, and at -4.5, close before the eye, none is.
    EXPECT_EQ(coveredWithWallAt(1), 16);
    EXPECT_EQ(coveredWithWallAt(-1), 4);
    EXPECT_EQ(coveredWithWallAt(-4.5f), 0);
}

TEST_F(Picture, WhateverStandsBetweenTheCameraAndWhatItFollowsThinsOutOverIt) {
    auto sheet = std::make_shared<Model>();
    sheet->meshes.push_back({.vertices{{{-9, -9, 0}}, {{0, 9, 0}}, {{9, -9, 0}}},
                             .indices{0, 1, 2},
                             .color{1, 0, 1, 1},
                             .emissive{1, 0, 1}});
    SceneObject& wall = SceneObject::Create("Wall");
    wall.AddComponent<ModelRenderer>().model = sheet;
    SceneObject& pivot = SceneObject::Create("Pivot", &hero);
    pivot.SetLocalPosition({0, 1.4f, 0});
    VirtualCamera& virtualCamera = app.Spawn(R"({"VirtualCamera": {"tilt": 20}})").Require<VirtualCamera>();
    virtualCamera.follow = pivot;

    // Of 16 pixels next to a point, how many show the wall, and how many are alike.
    const auto around = [&](Vec3 point) {
        const Image image = screen.Capture();
        const Vec4 clip = camera.Projection(4.0f / 3) * camera.CurrentView().ViewMatrix() * Vec4(point, 1);
        const glm::ivec2 pixel((Vec2(clip.x, -clip.y) / clip.w + 1.0f) / 2.0f * Vec2(image.size));
        std::pair<int, int> wallAndAlike;
        for (int i = 0; i < 16; ++i) {
            const glm::ivec3 color = image.At(pixel.x + i % 4, pixel.y + i / 4);
            wallAndAlike.first += color.r > 200 && color.g < 60 && color.b > 200;
            wallAndAlike.second += color == glm::ivec3(image.At(pixel.x, pixel.y));
        }
        return wallAndAlike;
    };
    // With the eye inside his box, the hero himself is thinned as well, so a wall behind him shows through.
    const Vec3 chest(0, 1.2f, 0), aside(2.5f, 1.2f, 0), besideTheFeet(-0.4f, 0, 0.2f);
    // The last number is how many of the 16 pixels at his chest show the wall: 4 where it is
    // thinned to a quarter, 0 where he hides it. In the last row he is himself thinned to 4
    // pixels, so the wall behind him fills the other 12.
    for (const auto& [distance, z, where, overChest] : {std::tuple{5.0f, -1.5f, "in between", 4},
                                                        {5.0f, 1.0f, "behind", 0},
                                                        {1.0f, -0.6f, "in between, right against him", 4},
                                                        {0.7f, -0.5f, "in between, the eye inside his box", 4},
                                                        {1.0f, 1.0f, "behind, right against him", 0},
                                                        {0.7f, 1.0f, "behind, the eye inside his box", 12}}) {
        virtualCamera.distance = distance;
        virtualCamera.Snap();
        wall.SetPosition({0, 0, z});
        app.Frames();
        EXPECT_EQ(around(chest).first, overChest) << where;
        // From 1 away or less, a point 2.5 to his side is more than 60 degrees off the line of
        // sight, so only the two rows at distance 5 check it.
        if (distance > 1) EXPECT_EQ(around(aside).first, 16) << where;
    }
    virtualCamera.distance = 5;
    wall.SetActive(false);
    app.Frames();
    EXPECT_EQ(around(besideTheFeet).second, 16) << "the ground that he stands on stays whole";
}

// Of all of him, from his helmet to his heels, however big and however near what stands in front of him.
TEST_F(Picture, WhateverStandsBetweenTheCameraAndWhatItFollowsShowsHimWhole) {
    const auto alone = FollowHim(15);
    ASSERT_GT(alone, 1000);

    auto slab = std::make_shared<Model>();
    slab->meshes.push_back(
        {.vertices{{{-3, 0, 0}}, {{-3, 3, 0}}, {{3, 3, 0}}, {{3, 0, 0}}}, .indices{0, 1, 2, 0, 2, 3}});
    for (const auto& [model, metres] :
         {std::pair{"models/gorvald.glb", 1.0f}, {"models/guard.glb", 0.8f}, {"", 0.5f}}) {
        // Doubled braces are how fmt writes single ones, so 0.8 gives the position [0, 0, -0.8],
        // between him and the camera.
        SceneObject& inFront = app.Spawn(fmt::format(R"({{"position": [0, 0, {}]}})", -metres));
        inFront.AddComponent<ModelRenderer>().model = *model ? Assets::Load<Model>(model) : slab;
        app.Frames();
        // Three pixels in four of him show through, bar a few at the soft edge of the fade.
        EXPECT_GT(double(HeroPixels()) / double(alone), 0.7) << (*model ? model : "a wall");
        // An object is gone only once a frame has run, so one has to pass before the next takes
        // its place.
        inFront.Destroy();
        app.Frames();
    }
}

// Seen from below the ledge that he stands on, as from low on a ramp behind him, the ledge thins out over him as well:
// only the ground seen from above is spared.
TEST_F(Picture, SeenFromBelowTheLedgeThatHeStandsOnThinsOutOverHim) {
    const auto alone = FollowHim(-40);
    ASSERT_GT(alone, 1000);

    // Its face towards the camera, up to his feet.
    auto ledge = std::make_shared<Model>();
    // Each triangle is listed in both windings, so the face shows from either side. From 4.5 away
    // at -40 degrees the eye is about 1.4 below the ground at z = -3.4, so the ledge at -1.5
    // stands before him up to a height of about 1.1.
    ledge->meshes.push_back({.vertices{{{-3, -3, 0}}, {{-3, 0, 0}}, {{3, 0, 0}}, {{3, -3, 0}}},
                             .indices{0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2}});
    app.Spawn(R"({"position": [0, 0, -1.5]})").AddComponent<ModelRenderer>().model = ledge;
    app.Frames();
    EXPECT_GT(double(HeroPixels()) / double(alone), 0.7);
}

// With the eye inside his box, what the camera follows is thinned, not left out.
TEST_F(Picture, OfTheCharactersNearTheEyeOnlyWhatTheCameraFollowsIsDrawn) {
    screen.Draw();
    const int alone = screen.LastCounts().triangles;
    app.Spawn(R"({"position": [1, 0, 0], "ModelRenderer": {"model": "models/hero.glb"}})");
    // The second hero stands 1 to the side, well within 10 of the eye at both distances. If he
    // were drawn, the count would rise above the one taken before he came.
    camera.hideCharactersWithin = 10;
    SceneObject& pivot = SceneObject::Create("Pivot", &hero);
    pivot.SetLocalPosition({0, 1.2f, 0});
    VirtualCamera& virtualCamera = app.Spawn(R"({"VirtualCamera": {}})").Require<VirtualCamera>();
    virtualCamera.follow = pivot;
    for (const float distance : {3.0f, 0.0f}) {
        virtualCamera.distance = distance;
        app.Frames();
        screen.Draw();
        EXPECT_EQ(screen.LastCounts().triangles, alone) << distance;
    }
}

TEST_F(Picture, AFloatingBarStopsGrowingNearTheCamera) {
    SceneObject& bar = app.Spawn(R"({"FloatingBar": {"color": "#ff00ff", "size": [2, 0.5], "nearestDistance": 5}})");
    bar.Require<FloatingBar>().Show();
    const auto areaAt = [&](float distance) {
        bar.SetPosition(camera.Owner().Position() + camera.Owner().Forward() * distance);
        return Count(magenta);
    };
    // Nearer than 5 the bar keeps the size it has there, so 1 and 5 give the same area. From 5 to
    // 10 its width and height both halve, which leaves about a quarter, well under the half
    // allowed.
    EXPECT_NEAR(areaAt(1), areaAt(5), 100);
    EXPECT_LT(areaAt(10), areaAt(5) / 2);
}

TEST_F(Picture, WhatIsOutOfViewIsNotDrawn) {
    // This is behind the camera, which stands at z = 4 and looks towards -z. The one triangle
    // still drawn is the floor.
    hero.SetPosition({0, 0, 15});
    screen.Draw();
    EXPECT_EQ(screen.LastCounts().triangles, 1);
}

TEST_F(Picture, ParticlesFlyWhereTheirSettingsSayWithoutTheGamesChance) {
    // A copy, so it stays where the game's generator stood before the particles flew. The two give
    // the same number at the end only if the particles drew none from the game's.
    RandomGenerator untouched = Random::Generator();
    auto& system = app.Spawn(R"({"ParticleSystem": {"burst": 1, "direction": [1, 0, 0], "spread": 0, "speed": 2,
        "gravity": 8, "lifetime": 1, "shape": "Disc", "color": "#ff00ff", "alphaOverLife": 1}})")
                       .Require<ParticleSystem>();
    system.Play(Vec3(0, 2, 0));
    app.Run(0.5);
    // After half a second at speed 2 the particle is 1 along x, and gravity has pulled it down by
    // 8 * 0.5 * 0.5 / 2 = 1, from height 2 to height 1.
    EXPECT_EQ(ColorAt(screen.Capture(), {1, 1, 0}), glm::ivec3(magenta));
    app.Run(0.6);
    EXPECT_EQ(Count(magenta), 0);

    system.burst = 0;
    system.rate = 20;
    system.duration = 0.5f;
    system.Play();
    app.Run(0.8);
    // 20 a second for half a second makes 10. The oldest is 0.8 old, short of its lifetime of 1,
    // so none has gone yet; one more or less allows for how births fall on frames.
    EXPECT_NEAR(system.ParticleCount(), 10, 1);
    EXPECT_EQ(Random::Generator().Next(), untouched.Next());
}

TEST_F(Picture, ATrailShowsOnlyWhereItWasEmittingAndFades) {
    SceneObject& fist = app.Spawn(R"({"TrailRenderer": {"seconds": 2, "width": 0.4, "additive": 0,
                                                        "color": "#ff00ff", "endColor": "#ff00ff"}})");
    for (int step = -15; step <= 15; ++step) {
        // The fist moves from x = -1.5 to 1.5 and emits only beyond 0.5 on either side. So x = -1
        // at step -10 and x = 1 at step 10 are painted, and x = 0 falls in the gap.
        fist.Require<TrailRenderer>().SetEmitting(std::abs(step) > 5);
        fist.SetPosition({0.1f * float(step), 1, 1});
        app.Frames();
    }
    const Image image = screen.Capture();
    for (const float x : {-1.0f, 0.0f, 1.0f}) EXPECT_EQ(ColorAt(image, {x, 1, 1}) == glm::ivec3(magenta), x != 0) << x;
    fist.Require<TrailRenderer>().SetEmitting(false);
    app.Run(2.1);
    EXPECT_FALSE(fist.Require<TrailRenderer>().HasSprites());
}

TEST_F(Picture, AMissingOrDamagedFileIsNamed) {
    // The loss comes to light when the hero is drawn, not when the name is set.
    hero.Require<ModelRenderer>().shader = "shaders/lost.glsl";
    EXPECT_THAT(ErrorOf([&] { screen.Draw(); }), HasSubstr("shaders/lost.glsl"));
    for (const char* key : {"ui/lost.png", "settings/graphics.json"}) {
        EXPECT_THAT(ErrorOf([&] { Assets::Load<Texture>(key); }), HasSubstr(key));
        EXPECT_THAT(ErrorOf([&] { Shader(key).Use(); }), HasSubstr(key));
    }
}

}  // namespace
}  // namespace Engine
