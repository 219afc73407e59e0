/*
 * Bakes the navigation of a small made-up map and then loads the bytes into a running application
 * to query them. The map is a floor with one active and one inactive crate, both placed through
 * another template.
 */
#include "bake/navigation/MapNavigation.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Files.h"
#include "support/TestApp.h"

namespace Bake {
namespace {

TEST(MapNavigation, BakesTheCollidersOfAMapAndOfTheTemplatesInIt) {
    TestApp app;
    // The bake works from files alone, so the application is ended until the result is to be
    // tried.
    app.End();
    Files::Write(app.DataFolder() / "settings/project.json", R"({"layers": ["Default"]})");
    Files::Write(app.DataFolder() / "templates/crate.json", R"({"BoxCollider#2": {"size": 2}, "Glow": {}})");
    Files::Write(app.DataFolder() / "templates/void.json", R"({"LevelMap": {}})");
    Files::Write(app.DataFolder() / "templates/yard.json", R"({"LevelMap": {}, "BoxCollider": {"size": [20, 0, 20]},
        "children": {"Crate": {"template": "crate", "position": [5, 1, 0]},
                     "Hidden": {"template": "crate", "position": [-5, 1, 0], "active": false}}})");
    SourceFolder content(app.DataFolder());
    const std::string bytes = BuildNavigation(content, "templates/yard");
    // A template used inside the map must be reported as read too.
    EXPECT_THAT(content.FilesRead(), testing::Contains(app.DataFolder() / "templates/crate.json"));
    EXPECT_THAT(ErrorOf([&] { BuildNavigation(content, "templates/void"); }), testing::HasSubstr("void.json"));

    app.Relaunch();
    NavMesh::AddData(NavMeshData::FromBytes(bytes, "yard.nav"), SceneObject::Create("Yard"));
    // The crate covers x from 4 to 6 and z from -1 to 1, so no floor lies within 1 of its middle,
    // and its top is 2 up. The inactive crate at x -5 leaves the floor whole.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 0}, 1));
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, 0}, 0.1f));
}

}  // namespace
}  // namespace Bake
