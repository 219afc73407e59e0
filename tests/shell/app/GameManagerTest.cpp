/*
 * Checks how GameManager starts services and announces focus changes and saves. The fixture
 * gathers the notices in one string, whose text shows both their order and their number.
 * Components with small callbacks serve as services, some of them failing on purpose.
 */
#include "shell/app/GameManager.h"
#include "shell/app/PluginManager.h"
#include "support/game/TestGame.h"

namespace MySystem {
namespace {

using testing::HasSubstr;

// The marker base decides who starts the component: IGameManager or IPluginController. The
// callback runs on Initialize, so it tells when and how often that happens.
template <class Marker>
struct Service : Component, Marker {
    explicit Service(std::function<void()> start) : start(std::move(start)) {}
    void Initialize() override { start(); }
    std::function<void()> start;
};

struct GameManagerTest : testing::Test {
    GameManagerTest() {
        GameManager::OnApplicationFocus_True().Add([this] { notices += "gained "; });
        GameManager::OnApplicationFocus_False().Add([this] { notices += "lost "; });
        GameManager::OnSaveData().Add([this] { notices += "save "; });
    }

    // Returns what was gathered since the last read and empties it, including notices from before
    // the call.
    std::string LeaveAndReturn() {
        game->SetFocus(false);
        game->SetFocus(true);
        game.Frames();
        return std::exchange(notices, "");
    }

    TestGame game;
    std::string notices;
};

TEST_F(GameManagerTest, StartsActiveServicesOnceInHierarchyOrderWhateverFails) {
    SceneObject& root = game.CreateRoot(R"({"children": {
        "First": {}, "Off": {"active": false},
        "Plugins": {"PluginManager": {}, "children": {"Faulty": {}, "Plug-in": {}}}, "Last": {}}})");
    using Plugin = Service<PluginSys::IPluginController>;
    // Added against the hierarchy order, so that only a walk through the hierarchy gives the
    // expected text. "Off" is inactive and must not appear.
    for (const char* name : {"Last", "Off", "First"}) {
        root.Find(name)->AddComponent<Service<IGameManager>>([=, this] { notices += name; });
    }
    root.Find("Plugins/Faulty")->AddComponent<Plugin>([] { throw std::logic_error("faulty plug-in"); });
    root.Find("Plugins/Plug-in")->AddComponent<Plugin>([this] { notices += ", plug-in, "; });

    // Start-up has not come yet at 0.9 seconds. Until then an early Initialize, a save and a
    // change of focus must all pass without a trace.
    game.Run(0.9);
    GameManager::Instance()->Initialize();
    GameManager::SaveData();
    EXPECT_EQ(LeaveAndReturn(), "");
    game.Run(2);
    // Each name appears once, and "Last" follows the plug-ins although one of them threw.
    EXPECT_EQ(notices, "First, plug-in, Last");
    EXPECT_TRUE(GameManager::Instance()->IsInitialized() && PluginSys::PluginManager::Instance()->IsInitialized());
    EXPECT_THAT(game.TakeErrors(), HasSubstr("faulty plug-in"));
}

TEST_F(GameManagerTest, DisablingTheFocusSilencesOneReturn) {
    game.Start();
    GameManager::DisableFocus();
    // Leaving is still announced and saved; only the notice and the save of the return are
    // missing, and the next return has them again.
    EXPECT_EQ(LeaveAndReturn(), "lost save ");
    EXPECT_EQ(LeaveAndReturn(), "lost save gained save ");
}

TEST_F(GameManagerTest, QuittingSavesOnceEvenPastAFailingSubscriber) {
    GameManager::OnSaveData().Add([] { throw std::runtime_error("faulty subscriber"); });
    game.Start();
    GameManager::QuitGame();
    GameManager::QuitGame();
    // Two calls to quit give one save, and the focus change after them adds nothing.
    EXPECT_EQ(LeaveAndReturn(), "save ");
    EXPECT_TRUE(game->IsQuitting());
    EXPECT_THAT(game.ReadSave("SettingData"), HasSubstr("\"Game_ActiveCount\": 1"));
    EXPECT_THAT(game.TakeErrors(), HasSubstr("faulty subscriber"));
}

}  // namespace
}  // namespace MySystem
