#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "kits/Parameters.h"

namespace Kits {

/// Every callback comes on the main thread.
class IFacebook {
public:
    enum class Access { Read, Publish };

    /// What the current access token says of its holder.
    struct Session {
        std::string userId;
        std::vector<std::string> permissions;
    };

    struct LoginStatus {
        std::string error;
        /// Nothing when no access token could be had.
        std::optional<Session> session;
    };

    virtual ~IFacebook() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> completed) = 0;
    /// Records a launch.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const TextParameters& parameters) = 0;

    /// Nothing while nobody is logged in.
    virtual std::optional<Session> CurrentSession() const = 0;
    virtual void LogIn(Access access, const std::vector<std::string>& permissions, std::function<void()> done) = 0;
    /// Android only.
    virtual void RetrieveLoginStatus(std::function<void(const LoginStatus&)> done) = 0;
    virtual void LogOut() = 0;
    /// A GET on the graph; `done` gets the result's members.
    virtual void Get(const std::string& path, std::function<void(const TextParameters&)> done) = 0;
    virtual void RefreshAccessToken() = 0;
};

}  // namespace Kits
