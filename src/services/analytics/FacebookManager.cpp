/*
 * Drives the Facebook kit through start-up, login, profile requests and app events. Initialize
 * ends in OnInitialized, directly or through the kit's callback, and isInitialized is set only
 * there. Logins and profile requests finish in callbacks that update the public fields before they
 * run the caller's action. The flags isloging and isGettingInfo mark a request that is still open.
 */
#include "services/analytics/FacebookManager.h"

#include "engine/platform/Host.h"
#include "kits/Kit.h"

namespace MySystem::PluginSys {

using Kits::IFacebook;

namespace {

IFacebook& Facebook() {
    return Kits::Get<IFacebook>();
}

void Run(const FacebookManager::Action& action) {
    // The action may be empty, and calling an empty std::function would throw.
    if (action) Guarded<EngineError>(action);
}

}  // namespace

void FacebookManager::Initialize() {
    if (Facebook().IsInitialized()) return OnInitialized();
    Facebook().Initialize(lifeline.Tie([this] { OnInitComleted(); }));
}

void FacebookManager::OnInitComleted() {
    // The callback carries no result, so the kit is asked again. On failure isInitialized stays
    // false, and later events are dropped.
    if (Facebook().IsInitialized()) return OnInitialized();
    Log::Error("Failed to Initialize the Facebook SDK");
}

void FacebookManager::OnInitialized() {
    Facebook().ActivateApp();
    isInitialized = true;
    // A session the kit already holds counts as a login, without any call to LogIn.
    TakeSession();
}

void FacebookManager::TakeSession() {
    const std::optional<IFacebook::Session> session = Facebook().CurrentSession();
    isLogin = session.has_value();
    // Without a session only isLogin changes and user_Id keeps its last value, so check isLogin
    // first.
    if (!session) return;
    user_Id = session->userId;
    for (const std::string& permission : session->permissions) Log::Info(permission);
}

void FacebookManager::LogIn(IFacebook::Access access, Action action) {
    if (!isInitialized) return Run(action);
    // Tests and raises the flag in one step; from here on, done has to lower it.
    if (std::exchange(isloging, true)) return;

    const auto done = [this, action] {
        // The order matters to the action: it sees the new session, and with isloging already
        // lowered it can start another login.
        TakeSession();
        if (!isLogin) Log::Info("User cancelled login");
        isloging = false;
        Run(action);
    };
    const std::vector<std::string> permissions = {"public_profile", "email"};
    Facebook().LogIn(access, permissions, lifeline.Tie(done));
}

void FacebookManager::Login_Express() {
    if (isloging) return;
    // The flag goes up before the request, so an answer that comes at once can still lower it.
    isloging = Host::Current().platform == Platform::Android && !Host::Current().isEditor;
    if (isloging) {
        Facebook().RetrieveLoginStatus(lifeline.Tie([this](const auto& status) { OnLoginStatus(status); }));
    } else {
        isLogin = false;
    }
}

void FacebookManager::OnLoginStatus(const IFacebook::LoginStatus& status) {
    // An error outweighs a session, and the session is read below only when isLogin has proved it
    // present.
    isLogin = status.error.empty() && status.session;
    isloging = false;
    if (isLogin) {
        Log::Info("Facebook LoginStatusCallback Success: {}", status.session->userId);
    } else if (status.error.empty()) {
        Log::Info("Facebook LoginStatusCallback Failure: Access Token could not be retrieved");
    } else {
        Log::Info("Facebook LoginStatusCallback Error: {}", status.error);
    }
}

void FacebookManager::Logout() {
    if (!isInitialized) return;
    Facebook().LogOut();
    isloging = isLogin = false;
    user_Id = info_Id = info_Name = info_Email = "";
}

// The action runs at once before initialisation, and not at all while a login is under way or when
// there is no session.
void FacebookManager::GetInfo(Action action) {
    if (!isInitialized && action) Guarded(action);
    if (!isInitialized || isloging || !Facebook().CurrentSession()) return;

    const auto done = [this, action](const Kits::TextParameters& profile) {
        OnProfile(profile);
        isGettingInfo = false;
        Run(action);
    };
    isGettingInfo = true;
    Facebook().Get("/me", lifeline.Tie(done));
}

void FacebookManager::OnProfile(const Kits::TextParameters& profile) {
    // Stops at the first member that is missing. A profile with an id and a name but no email
    // fills the first two fields, leaves info_Email as it was and asks for a new token.
    for (const auto& [member, field] : {std::pair{"id", &info_Id}, {"name", &info_Name}, {"email", &info_Email}}) {
        const std::string* text = profile.Find(member);
        if (!text) return Facebook().RefreshAccessToken();
        *field = *text;
    }
}

void FacebookManager::LogEvent(const std::string& eventName) {
    LogEvent(eventName, AnalyticsSys::EventParameters());
}

void FacebookManager::LogEvent(const std::string& eventName, const AnalyticsSys::AnalyticsValue& value) {
    const float* number = std::get_if<float>(&value);
    if (isInitialized && number) Facebook().LogAppEvent(eventName, *number, {});
}

void FacebookManager::LogEvent(const std::string& eventName, const AnalyticsSys::EventParameters& parameters) {
    if (isInitialized) Facebook().LogAppEvent(eventName, std::nullopt, parameters);
}

}  // namespace MySystem::PluginSys
