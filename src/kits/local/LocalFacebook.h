/*
 * Stands in for Facebook with an in-memory session. LogIn fills the session, CurrentSession and
 * RetrieveLoginStatus report it, and LogOut clears it. None of these calls checks that Initialize
 * came first.
 */
#pragma once

#include "kits/marketing/IFacebook.h"

namespace Kits {

/// Writes its events to the journal, and answers everything from inside the call. The public fields say how.
class LocalFacebook : public IFacebook {
public:
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> completed) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const TextParameters& parameters) override;

    std::optional<Session> CurrentSession() const override { return session; }
    void LogIn(Access access, const std::vector<std::string>& permissions, std::function<void()> done) override;
    // The error text and the session are passed on independently, so a status can carry both.
    void RetrieveLoginStatus(std::function<void(const LoginStatus&)> done) override { done({statusError, session}); }
    void LogOut() override { session.reset(); }
    // The whole profile is given, whatever is asked for.
    void Get(const std::string&, std::function<void(const TextParameters&)> done) override { done(profile); }
    void RefreshAccessToken() override;

    // Read when Initialize runs; changing it later has no effect until the next call.
    bool canInitialize = true;
    bool userAcceptsLogin = true;
    std::string statusError;
    TextParameters profile = {{"id", "local-player"}, {"name", "Player"}, {"email", "player@example.invalid"}};

private:
    bool isInitialized = false;
    std::optional<Session> session;
};

}  // namespace Kits
