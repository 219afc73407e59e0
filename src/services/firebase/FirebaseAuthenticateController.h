#pragma once

#include "framework/core/ASingleton.h"
#include "kits/Lifeline.h"
#include "kits/firebase/IFirebaseAuth.h"
#include "services/firebase/IFirebaseController.h"

namespace MySystem::PluginSys::FirebaseSys {

class FirebaseAuthenticateController : public ASingleton<FirebaseAuthenticateController>,
                                       public Interface::IFirebaseController {
public:
    // Both are raised, and subscribed to, on the main thread.
    static Event<>& OnAuth_StateChanged();
    static Event<>& OnAuth_IdTokenChanged();

    void Initialize() override;

    // These log their outcome. Who is signed in follows the service's notices alone.
    Task<> SignInWithFirebaseAnonymously();
    Task<> CreateUserWithEmailAndPasswordAsync(std::string email, std::string password);
    Task<> SignInWithEmailAndPasswordAsync(std::string email, std::string password);
    void SignOut();

    bool IsSignedIn() const;
    std::string GetProfile_Name() const;

protected:
    void OnDestroy() override;

private:
    void OnStateChanged();
    void OnIdTokenChanged();

    Kits::IFirebaseAuth* firebaseAuth = nullptr;
    /// Under the lifeline's lock.
    Kits::IFirebaseAuth::User firebaseUser;
    Kits::Lifeline lifeline;
};

}  // namespace MySystem::PluginSys::FirebaseSys
