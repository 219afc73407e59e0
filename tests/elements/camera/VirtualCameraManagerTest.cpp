/*
 * Looks up camera controllers by identity and checks which ones the manager keeps as they are
 * added and destroyed. The fixture spawns one manager whose children include a duplicate name, an
 * unnamed identity, a controller without a camera and a nested one. Frames then run so that the
 * lookups see the finished registry.
 */
#include "elements/camera/VirtualCameraManager.h"
#include "support/TestApp.h"

namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys {
namespace {

struct VirtualCameraRegistry : testing::Test {
    VirtualCameraRegistry() { app.Frames(); }

    // The identity is newly made for each search, so a match has to come from its value and not
    // from a shared pointer. An empty result means that no controller was found.
    std::string Found(const std::string& cameraName) const {
        const auto identity = std::make_shared<VirtualCameraIdentityAsset>();
        identity->SetCameraName(cameraName);
        const auto controller = VirtualCameraManager::Instance()->GetVirtualCameraController(identity);
        return controller ? controller->Owner().Name() : "";
    }

    void Destroy(std::string_view name) {
        cameras.Find(name)->Destroy();
        // Lets the destruction take effect before the next lookup.
        app.Frames();
    }

    TestApp app;
    SceneObject& cameras = app.Spawn(R"({"VirtualCameraManager": {}, "children": {
        "First": {"VirtualCamera": {}, "VirtualCameraController": {"virtualCameraIdentity": {"cameraName": "Boss"}}},
        "Twin": {"VirtualCamera": {}, "VirtualCameraController": {"virtualCameraIdentity": {"cameraName": "Boss"}}},
        "Second": {"VirtualCamera": {},
                   "VirtualCameraController": {"virtualCameraIdentity": {"name": "Gate VirtualCameraIdentity"}}},
        "Third": {"VirtualCamera": {}, "VirtualCameraController": {"virtualCameraIdentity": {}}},
        "Blind": {"VirtualCameraController": {"virtualCameraIdentity": {"cameraName": "Blind"}}, "children": {
            "Deep": {"VirtualCamera": {}, "VirtualCameraController": {"virtualCameraIdentity": {"cameraName": "Deep"}}}
        }}}})");
};

TEST_F(VirtualCameraRegistry, FindsTheFirstCompleteDirectChildOfEachIdentity) {
    EXPECT_EQ(Found("Boss"), "First");
    EXPECT_EQ(Found("Gate"), "Second");
    // An identity without a name has id 0 and can still be found, by an empty name.
    EXPECT_EQ(Found(""), "Third");
    EXPECT_EQ(cameras.Find("Third")->Require<VirtualCameraController>().VirtualCameraIdentity()->CameraId(), 0);
    // "Blind" has no camera beside its controller. "Deep" is complete but is a grandchild of the
    // manager.
    EXPECT_EQ(Found("Blind"), "");
    EXPECT_EQ(Found("Deep"), "");

    cameras.Find("Blind")->AddComponent<VirtualCamera>();
    // Adding the camera is not enough: the controller registers when it is initialized again.
    cameras.Find("Blind")->Require<VirtualCameraController>().Initialize();
    EXPECT_EQ(Found("Blind"), "Blind");
}

TEST_F(VirtualCameraRegistry, AControllerRemovesOnlyItself) {
    // "Twin" is initialized although "First" holds its name. Destroying it must not remove the
    // entry of "First" under the same id.
    EXPECT_TRUE(cameras.Find("Twin")->Require<VirtualCameraController>().IsInitialized());
    Destroy("Twin");
    EXPECT_EQ(Found("Boss"), "First");

    Destroy("First");
    const auto& left = VirtualCameraManager::Instance()->VirtualCameraControllers();
    ASSERT_EQ(left.size(), 2);
    // The last entry fills the gap that "First" leaves, so the order of the list changes on
    // removal and must not be relied on.
    EXPECT_EQ(left[0]->Owner().Name(), "Third");
    EXPECT_EQ(left[1]->Owner().Name(), "Second");
}

}  // namespace
}  // namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys
