#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kits/Answer.h"

namespace Kits {

struct AuthUser {
    std::string userId, displayName;
};

class IFirebaseAuth {
public:
    /// The same pointer for as long as one sign-in lasts.
    using User = std::shared_ptr<const AuthUser>;

    virtual ~IFirebaseAuth() = default;

    /// Either may be called on any thread, and may ask for the current user there.
    virtual void SetListeners(std::function<void()> stateChanged, std::function<void()> idTokenChanged) = 0;
    virtual User CurrentUser() const = 0;

    virtual Answer<User> SignInAnonymously() = 0;
    virtual Answer<User> CreateUser(const std::string& email, const std::string& password) = 0;
    virtual Answer<User> SignIn(const std::string& email, const std::string& password) = 0;
    virtual void SignOut() = 0;
    /// Also drops the listeners.
    virtual void Dispose() = 0;
};

}  // namespace Kits
