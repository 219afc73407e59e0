/*
 * Exercises the in-app review and in-app update controllers against the local Google Play kit.
 * StoreGame builds the controllers under one root and initialises them through GooglePlayManager,
 * and its helpers run the controllers' tasks to their end. Tests set the store's errors and update
 * information between those calls, then look at what the store was asked to do.
 */
#include "kits/local/LocalGooglePlay.h"
#include "services/googleplay/GooglePlayManager.h"
#include "services/googleplay/IAReviewController.h"
#include "services/googleplay/IAUpdateController.h"
#include "shell/app/GameManager.h"
#include "support/game/TestGame.h"

namespace MySystem::PluginSys::GooglePlaySys {
namespace {

struct StoreGame : TestGame {
    // The platform goes in through the options because the base class creates the application,
    // which must know its host before the root is built.
    explicit StoreGame(Platform platform = Platform::Android)
        : TestGame([=](Application::Options& options) { options.host.platform = platform; }) {
        CreateRoot(R"({"GooglePlayManager": {}, "IAReviewController": {}, "IAUpdateController": {}})");
        GooglePlayManager::Instance()->Initialize();
    }

    // Runs the game until the task is done and then hands out its result. If the wait gives up,
    // the expectation records a failure, but Result is still called.
    template <class T>
    T Finish(Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    void Request() { Finish(IAReviewController::Instance()->TRequestReviewFlow()); }
    bool Launch() { return Finish(IAReviewController::Instance()->TLaunchReviewFlow()); }
    // The check must finish before the start, since the start acts on what the check found.
    void CheckAndUpdate() {
        const Ref<IAUpdateController> update = GooglePlayManager::Instance()->GetController<IAUpdateController>();
        Finish(update->TCheckForUpdate());
        Finish(update->TStartUpdate());
    }

    // This initialiser runs after the TestGame base is built and before the constructor body.
    Kits::LocalGooglePlay& store = AppLocal<Kits::LocalGooglePlay>();
};

TEST(Review, EachSuccessfulRequestServesOneLaunch) {
    StoreGame game;
    EXPECT_FALSE(game.Launch());
    game.Request();
    // The first request succeeded and was not used, yet this failing one leaves nothing to launch.
    game.store.requestError = Kits::ReviewError::StoreNotFound;
    game.Request();
    EXPECT_FALSE(game.Launch());

    game.store.requestError = Kits::ReviewError::NoError;
    game.store.launchError = Kits::ReviewError::ErrorLaunchingFlow;
    // A new request is needed here, so that the launch error and not a missing request causes the
    // failure.
    game.Request();
    EXPECT_FALSE(game.Launch());
    EXPECT_TRUE(GameManager::IsEnable_Focus());

    game.store.launchError = Kits::ReviewError::NoError;
    game.Request();
    EXPECT_TRUE(game.Launch());
    // A launch that succeeds turns the focus notices off, while the failed one above left them on.
    EXPECT_FALSE(GameManager::IsEnable_Focus());
    EXPECT_FALSE(game.Launch());
}

TEST(Review, AStoreThatGivesUpCountsAsAFailedLaunch) {
    StoreGame game;
    game.Request();
    // Set after the request, so that the cancellation strikes the launch alone.
    game.store.outcome = Kits::Outcome::Cancellation;
    EXPECT_FALSE(game.Launch());
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("ErrorLaunchingFlow"));
}

TEST(Review, ADesktopHasNone) {
    StoreGame game(Platform::Desktop);
    game.Request();
    EXPECT_FALSE(game.Launch());
}

TEST(Update, PriorityAndAgeDecideItOnceInARun) {
    using enum Kits::UpdateKind;
    constexpr std::nullopt_t none = std::nullopt;
    // Absent days mean that the age of the update is unknown, and an absent kind means that no
    // update starts. Waiting longer does not steadily raise the urgency: at priority 2, an age of
    // 4 days gives a flexible update, 7 days gives none and 8 days an immediate one.
    const struct {
        int priority;
        std::optional<int> days;
        std::optional<Kits::UpdateKind> kind;
    } cases[] = {
        {5, 3, Immediate},   {4, none, Immediate}, {4, 2, Immediate}, {4, 3, none},        {4, -2, none},
        {3, none, Flexible}, {3, 0, Immediate},    {3, 8, Immediate}, {2, 4, Flexible},    {2, 7, none},
        {2, 8, Immediate},   {1, 6, Flexible},     {1, 8, none},      {1, 9, Immediate},   {0, none, Flexible},
        {0, 6, none},        {0, 9, Flexible},     {0, 21, Flexible}, {-1, 24, Immediate},
    };
    for (const auto& [priority, days, kind] : cases) {
        SCOPED_TRACE(fmt::format("priority {}, {} days", priority, days.value_or(-99)));
        StoreGame game;
        game.store.check.info = {
            .availability = Kits::UpdateAvailability::UpdateAvailable, .priority = priority, .stalenessDays = days};
        game.CheckAndUpdate();
        // The exchange clears the recorded kind, so that the last check of the loop sees only what
        // the second round starts.
        EXPECT_EQ(std::exchange(game.store.startedUpdate, none), kind);
        EXPECT_EQ(game.store.isUpdateInstalled, kind == Flexible);

        // Priority 5 gives an immediate update in the first case, yet nothing starts here because
        // this game has already decided. That holds even where the first decision was to do
        // nothing, as with priority 4 and 3 days.
        game.store.check.info->priority = 5;
        game.CheckAndUpdate();
        EXPECT_EQ(game.store.startedUpdate, none);
    }
}

TEST(Update, NothingIsInstalledWithoutAnUpdateOrAfterARefusal) {
    StoreGame game;
    game.CheckAndUpdate();
    EXPECT_FALSE(game.store.startedUpdate);

    // Only the availability changes, so this line relies on the store's default check already
    // holding an info.
    game.store.check.info->availability = Kits::UpdateAvailability::UpdateAvailable;
    game.store.updateError = Kits::UpdateError::Declined;
    game.CheckAndUpdate();
    EXPECT_TRUE(game.Logged("TUpdateFlexible\nstartUpdateAsync:\nDeclined"));
    EXPECT_FALSE(game.store.isUpdateInstalled);
}

}  // namespace
}  // namespace MySystem::PluginSys::GooglePlaySys
