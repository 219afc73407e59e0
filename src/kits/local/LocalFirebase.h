#pragma once

#include <map>

#include "engine/core/AppLocal.h"
#include "kits/firebase/IFirebaseApp.h"
#include "kits/firebase/IFirebaseAuth.h"
#include "kits/firebase/IFirebaseDatabase.h"
#include "kits/firebase/IFirebaseMessaging.h"
#include "kits/firebase/IFirebaseRemoteConfig.h"
#include "kits/local/Courier.h"

// Their public fields say how they answer next, or show what they were told.
namespace Kits {

class LocalFirebaseApp : public IFirebaseApp {
public:
    Answer<DependencyStatus> CheckAndFixDependencies() override {
        return AnswerSoon<DependencyStatus>(Engine::AppLocal<Courier>(), outcome, status);
    }
    void Dispose() override {}

    Outcome outcome = Outcome::Success;
    DependencyStatus status = DependencyStatus::Available;
};

/// The server is the JSON file that the stand-ins' settings name. A member that is not a text
/// is served as its JSON text.
class LocalRemoteConfig : public IFirebaseRemoteConfig {
public:
    Answer<void> Fetch(Engine::TimeSpan cacheAge) override;
    FetchInfo LastFetch() const override { return lastFetch; }
    Answer<void> Activate() override;
    std::string Value(const std::string& key) const override;

    Outcome fetchOutcome = Outcome::Success, activationOutcome = Outcome::Success;
    /// What a fetch ends in, instead of reading the file.
    std::optional<FetchInfo> forcedFetch;

private:
    FetchInfo lastFetch;
    std::map<std::string, std::string> fetched, active;
};

/// Its accounts last for one run.
class LocalAuth : public IFirebaseAuth {
public:
    void SetListeners(std::function<void()> stateChanged, std::function<void()> idTokenChanged) override;
    User CurrentUser() const override;

    Answer<User> SignInAnonymously() override { return SignInIf(true, ""); }
    Answer<User> CreateUser(const std::string& email, const std::string& password) override;
    Answer<User> SignIn(const std::string& email, const std::string& password) override;
    void SignOut() override { SetUser(nullptr); }
    void Dispose() override { SetListeners(nullptr, nullptr); }

    Outcome outcome = Outcome::Success;

private:
    Answer<User> SignInIf(bool isAllowed, const std::string& email);
    void SetUser(User next);

    Courier& courier = Engine::AppLocal<Courier>();
    std::function<void()> onStateChanged, onIdTokenChanged;
    /// By address. The passwords themselves are not kept.
    std::map<std::string, size_t> passwordHashes;
    mutable std::mutex mutex;
    User user;
};

class LocalDatabase : public IFirebaseDatabase {
public:
    void Open(const std::string& url) override;

    bool exists = true;
};

class LocalMessaging : public IFirebaseMessaging {
public:
    void SetTokenRegistrationOnStart(bool isOn) override { registersOnStart = isOn; }
    void SetDeliveryMetricsExport(bool) override {}
    void SetListeners(Listener tokenReceived, Listener messageReceived) override;
    Answer<std::string> GetToken() override { return AnswerSoon<std::string>(courier, Outcome::Success, token); }

    void Deliver(const std::string& message);

    const std::string token = "local-registration";

private:
    Courier& courier = Engine::AppLocal<Courier>();
    Listener onMessage;
    bool registersOnStart = false;
};

}  // namespace Kits
