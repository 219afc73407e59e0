/*
 * Wraps Firebase sign-in: it starts the operations, logs how they end and tells the game when the
 * user or the id token changes. The sign-in methods do not set the user themselves. The service's
 * listeners do so in OnStateChanged, which keeps firebaseUser and passes the news to the main
 * thread. Initialize has to find the service first, or the operations do nothing.
 */
#include "services/firebase/FirebaseAuthenticateController.h"

#include "framework/runtime/ThreadingManager.h"
#include "kits/Kit.h"

namespace MySystem::PluginSys::FirebaseSys {

namespace {

using User = Kits::IFirebaseAuth::User;

// Kept apart from the controller, so the static accessors need no instance.
struct AuthEvents {
    Event<> stateChanged, idTokenChanged;
};

// Ends normally whether the operation worked or failed, so a caller who waits learns the outcome
// only from the log. The answer is taken by value to live in the coroutine, and the two texts must
// outlive it, as string literals do.
Task<> TLogOutcome(Kits::Answer<User> answer, const char* operation, const char* success) {
    try {
        const User user = co_await Kits::Await(std::move(answer));
        // Caught just below, so an answer without a user is logged as an error like the others.
        if (!user) throw EngineError("no user");
        Log::Info("{}: {} ({})", success, user->displayName, user->userId);
    } catch (const std::exception& failure) {
        if (Kits::IsCancellation(failure)) {
            Log::Error("{} was canceled.", operation);
        } else {
            Log::Error("{} encountered an error: {}", operation, failure.what());
        }
    }
}

/// The outcome is logged even when the caller stops waiting for it.
Task<> LogOutcome(const Object& owner, Kits::Answer<User> answer, const char* operation, const char* success) {
    co_await StartTask(owner, TLogOutcome(std::move(answer), operation, success)).Ended();
}

}  // namespace

Event<>& FirebaseAuthenticateController::OnAuth_StateChanged() {
    return AppLocal<AuthEvents>().stateChanged;
}
Event<>& FirebaseAuthenticateController::OnAuth_IdTokenChanged() {
    return AppLocal<AuthEvents>().idTokenChanged;
}

void FirebaseAuthenticateController::Initialize() {
    if (!IsEnabled()) return;
    const auto lock = lifeline.Lock();
    firebaseAuth = Kits::Find<Kits::IFirebaseAuth>();
    // Where the service is not available, isInitialized stays false and the sign-in methods return
    // an empty task.
    if (!firebaseAuth) return;
    // Starting from no user makes the first report of a signed-in user count as a change.
    firebaseUser = nullptr;
    firebaseAuth->SetListeners(lifeline.Tie([this] { OnStateChanged(); }),
                               lifeline.Tie([this] { OnIdTokenChanged(); }));
    isInitialized = true;
}

void FirebaseAuthenticateController::OnDestroy() {
    // The listeners are cut off before the service goes away, because OnStateChanged uses
    // firebaseAuth without a null check.
    lifeline.Cut();
    if (firebaseAuth) std::exchange(firebaseAuth, nullptr)->Dispose();
    ASingleton::OnDestroy();
}

void FirebaseAuthenticateController::OnStateChanged() {
    const User current = firebaseAuth->CurrentUser();
    // Repeated reports of the same user end here and raise no event.
    if (current == firebaseUser) return;
    if (current) {
        Log::Info("Signed in: {}", current->userId);
    } else {
        // The old user cannot be null here: the new one is, and the two differ.
        Log::Info("Signed out: {}", firebaseUser->userId);
    }
    firebaseUser = current;
    // Posted after firebaseUser is set, so handlers find the new user. The lambda captures nothing
    // and does not depend on this object.
    ThreadingManager::RunOnMainThread([] { OnAuth_StateChanged().Raise(); });
}

void FirebaseAuthenticateController::OnIdTokenChanged() {
    // A token change is passed on only once OnStateChanged has recorded a user.
    if (firebaseUser) ThreadingManager::RunOnMainThread([] { OnAuth_IdTokenChanged().Raise(); });
}

Task<> FirebaseAuthenticateController::SignInWithFirebaseAnonymously() {
    if (!isInitialized) return {};
    return LogOutcome(*this, firebaseAuth->SignInAnonymously(), "SignInAnonymouslyAsync",
                      "User signed in successfully");
}

Task<> FirebaseAuthenticateController::CreateUserWithEmailAndPasswordAsync(std::string email, std::string password) {
    if (!isInitialized) return {};
    return LogOutcome(*this, firebaseAuth->CreateUser(email, password), "CreateUserWithEmailAndPasswordAsync",
                      "Firebase user created successfully");
}

Task<> FirebaseAuthenticateController::SignInWithEmailAndPasswordAsync(std::string email, std::string password) {
    if (!isInitialized) return {};
    return LogOutcome(*this, firebaseAuth->SignIn(email, password), "SignInWithEmailAndPasswordAsync",
                      "User signed in successfully");
}

void FirebaseAuthenticateController::SignOut() {
    // firebaseUser is left alone here, so IsSignedIn changes only when the listener reports the
    // sign-out.
    if (isInitialized) firebaseAuth->SignOut();
}

bool FirebaseAuthenticateController::IsSignedIn() const {
    const auto lock = lifeline.Lock();
    return firebaseUser != nullptr;
}

std::string FirebaseAuthenticateController::GetProfile_Name() const {
    const auto lock = lifeline.Lock();
    // The same text stands for no user and for a user without a display name, so use IsSignedIn to
    // tell them apart.
    return firebaseUser && !firebaseUser->displayName.empty() ? firebaseUser->displayName : "Anonymous";
}

}  // namespace MySystem::PluginSys::FirebaseSys
