/*
 * Runs a game whose configuration lists the Firebase manager and controllers against the local
 * Firebase kit, and checks how start-up failures, messages and sign-ins show in state and log. A
 * test sets the local kit's state before Start, because the controllers meet it during start-up.
 * It then lets a second of game time pass and reads errors, log lines and controller flags.
 */
#include <thread>

#include "kits/local/LocalFirebase.h"
#include "services/firebase/FirebaseAuthenticateController.h"
#include "services/firebase/FirebaseDatabaseController.h"
#include "services/firebase/FirebaseManager.h"
#include "support/game/TestGame.h"

namespace MySystem::PluginSys::FirebaseSys {
namespace {

constexpr const char* firebase = R"({"PluginManager": {}, "FirebaseManager": {}, "FirebaseDatabaseController": {},
    "FirebaseAuthenticateController": {}, "FirebaseMessageController": {}})";

TEST(Firebase, WithoutItsDependenciesNoControllerStarts) {
    TestGame game;
    AppLocal<Kits::LocalFirebaseApp>().status = Kits::DependencyStatus::OutOfDate;
    game.Start(firebase);
    game.Run(1);
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("Could not resolve all Firebase dependencies: OutOfDate"));
    EXPECT_FALSE(FirebaseManager::Instance()->IsInitializing());
    EXPECT_FALSE(FirebaseAuthenticateController::Instance()->IsInitialized());
}

TEST(Firebase, OneFailingControllerStopsNoOtherAndTheMessagingTokenStaysOutOfTheLog) {
    TestGame game;
    AppLocal<Kits::LocalDatabase>().exists = false;
    game.Start(firebase);
    game.Run(1);
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("no database"));
    EXPECT_FALSE(FirebaseDatabaseController::Instance()->IsInitialized());

    // The message arrives after the database has already failed, so its log line shows that
    // messaging started regardless.
    AppLocal<Kits::LocalMessaging>().Deliver("hello");
    game.Frames();
    EXPECT_TRUE(game.Logged("FirebaseMessaging_MessageReceived: hello"));
    EXPECT_TRUE(game.Logged("FirebaseMessaging_TokenReceived: "));
    // The label is logged without the token behind it; the check before this one makes sure the
    // line exists at all.
    EXPECT_FALSE(game.Logged(AppLocal<Kits::LocalMessaging>().token));
}

TEST(Firebase, SignInNoticesFromAnotherThreadAreRaisedOnTheMainOne) {
    TestGame game;
    AppLocal<Kits::Courier>().usesThread = true;
    game.Start(firebase);
    game.Run(1);
    FirebaseAuthenticateController& auth = *FirebaseAuthenticateController::Instance();
    std::vector<std::thread::id> raisedOn;
    // Records the thread that runs the callback, not the one that caused the change. The vector
    // has no lock, so it relies on the notices coming on the main thread.
    FirebaseAuthenticateController::OnAuth_StateChanged().Add([&] { raisedOn.push_back(std::this_thread::get_id()); });
    std::string name;
    auth.EveryFrame([&] { name = auth.GetProfile_Name(); });
    // Three frames are the time given for the answer to come back from the kit's thread and for
    // EveryFrame to copy the new name.
    const auto finish = [&](Task<> task) {
        auth.Start(std::move(task));
        game.Frames(3);
    };

    finish(auth.CreateUserWithEmailAndPasswordAsync("ada@example.invalid", "opensesame"));
    EXPECT_EQ(name, "ada");
    auth.SignOut();
    game.Frames(3);
    auth.SignOut();
    finish(auth.SignInWithEmailAndPasswordAsync("ada@example.invalid", "wrong"));
    AppLocal<Kits::LocalAuth>().outcome = Kits::Outcome::Cancellation;
    // The returned value is dropped, so the cancellation can be seen only in the log.
    std::ignore = auth.SignInWithFirebaseAnonymously();
    game.Frames(3);

    EXPECT_EQ(name, "Anonymous");
    EXPECT_FALSE(auth.IsSignedIn());
    // Two notices are expected: one for the new user and one for the first SignOut. The second
    // SignOut, the wrong password and the cancelled anonymous attempt change nobody's state and
    // add none.
    EXPECT_EQ(raisedOn, std::vector(2, std::this_thread::get_id()));
    for (const char* line :
         {"Firebase user created successfully: ada (local-ada)", "Signed out: local-ada",
          "SignInWithEmailAndPasswordAsync encountered an error: ", "SignInAnonymouslyAsync was canceled."}) {
        EXPECT_TRUE(game.Logged(line)) << line;
    }
    EXPECT_FALSE(game.Logged("opensesame"));
}

}  // namespace
}  // namespace MySystem::PluginSys::FirebaseSys
