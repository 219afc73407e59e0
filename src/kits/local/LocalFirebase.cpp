/*
 * Plays the Firebase services in memory. State changes inside the call, while answers and
 * listeners come through the courier afterwards, so a caller can see the new user or fetch result
 * before the answer is settled.
 */
#include "kits/local/LocalFirebase.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "kits/local/StandInSettings.h"

namespace Kits {

using namespace Engine;

Answer<void> LocalRemoteConfig::Fetch(TimeSpan) {
    const auto readFile = [this] {
        // Read before clearing, so that if reading throws, the values of the previous fetch
        // remain.
        const Json values = *Assets::Document(StandInSettings::Current().remoteValues);
        fetched.clear();
        for (const auto& [key, value] : values.AsObject())
            fetched[key] = value.IsString() ? value.AsString() : value.ToText();
    };

    if (forcedFetch) {
        lastFetch = *forcedFetch;
    } else if (fetchOutcome == Outcome::Success && !StandInSettings::Current().remoteValues.empty() &&
               Guarded(readFile)) {
        lastFetch = {.status = FetchInfo::Status::Success, .fetchTime = Time::LocalNow()};
    } else {
        lastFetch = {FetchInfo::Status::Failure, FetchInfo::FailureReason::Error};
    }
    // Settled by fetchOutcome alone: with an unreadable file the answer still succeeds, and only
    // LastFetch tells of the failure.
    return AnswerSoon<void>(AppLocal<Courier>(), fetchOutcome);
}

Answer<void> LocalRemoteConfig::Activate() {
    if (activationOutcome == Outcome::Success) active = fetched;
    return AnswerSoon<void>(AppLocal<Courier>(), activationOutcome);
}

std::string LocalRemoteConfig::Value(const std::string& key) const {
    return active.contains(key) ? active.at(key) : "";
}

void LocalAuth::SetListeners(std::function<void()> stateChanged, std::function<void()> idTokenChanged) {
    onStateChanged = std::move(stateChanged);
    onIdTokenChanged = std::move(idTokenChanged);
}

LocalAuth::User LocalAuth::CurrentUser() const {
    const std::lock_guard lock(mutex);
    return user;
}

Answer<LocalAuth::User> LocalAuth::CreateUser(const std::string& email, const std::string& password) {
    // The outcome is tested first, so a call that is meant to fail adds no account; emplace gives
    // false for an email that already has one.
    const bool isNew =
        outcome == Outcome::Success && passwordHashes.emplace(email, std::hash<std::string>()(password)).second;
    return SignInIf(isNew, email);
}

Answer<LocalAuth::User> LocalAuth::SignIn(const std::string& email, const std::string& password) {
    // contains comes first because the index operator would add an account for an unknown email.
    return SignInIf(passwordHashes.contains(email) && passwordHashes[email] == std::hash<std::string>()(password),
                    email);
}

Answer<LocalAuth::User> LocalAuth::SignInIf(bool isAllowed, const std::string& email) {
    // A refusal under Outcome::Success becomes a failure; the current user stays as it was.
    if (outcome != Outcome::Success || !isAllowed)
        return AnswerSoon<User>(courier, outcome == Outcome::Success ? Outcome::Failure : outcome, User());
    // The part before the @ is the name: ann gives the id local-ann, and an empty email gives
    // local-guest with an empty name.
    const std::string name = email.substr(0, email.find('@'));
    SetUser(std::make_shared<AuthUser>(AuthUser{"local-" + (name.empty() ? "guest" : name), name}));
    return AnswerSoon<User>(courier, outcome, CurrentUser());
}

void LocalAuth::SetUser(User next) {
    const std::lock_guard lock(mutex);
    user = std::move(next);
    // Posted rather than called, since a listener may ask for CurrentUser, which takes the mutex
    // held here.
    if (onStateChanged) courier.Post(0, onStateChanged);
    if (onIdTokenChanged) courier.Post(0, onIdTokenChanged);
}

void LocalDatabase::Open(const std::string& url) {
    if (!exists) throw EngineError("There is no database at \"{}\"", url);
}

void LocalMessaging::SetListeners(Listener tokenReceived, Listener messageReceived) {
    onMessage = std::move(messageReceived);
    // Needs SetTokenRegistrationOnStart(true) before this call; turning it on later sends nothing
    // by itself.
    if (registersOnStart) courier.Post(0, std::bind_front(tokenReceived, token));
}

void LocalMessaging::Deliver(const std::string& message) {
    if (onMessage) courier.Post(0, std::bind_front(onMessage, message));
}

}  // namespace Kits
