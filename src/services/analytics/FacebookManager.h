#pragma once

#include "framework/core/ASingleton.h"
#include "framework/core/IPluginController.h"
#include "kits/Lifeline.h"
#include "kits/marketing/IFacebook.h"
#include "services/analytics/IAnalyticsController.h"

namespace MySystem::PluginSys {

/// Records the launch and offers a login. It can serve as an analytics backend but does not register as one.
class FacebookManager : public ASingleton<FacebookManager>,
                        public IPluginController,
                        public AnalyticsSys::IAnalyticsController {
public:
    using Action = std::function<void()>;

    void Initialize() override;

    // `action` runs when the attempt has ended, either way; not at all while another login is under way.
    void Login_Read(Action action) { LogIn(Kits::IFacebook::Access::Read, std::move(action)); }
    void Login_Publish(Action action) { LogIn(Kits::IFacebook::Access::Publish, std::move(action)); }
    /// Takes over the login of the device's own app, on Android.
    void Login_Express();
    void Logout();
    /// Fills the `info_` fields of a user who is logged in.
    void GetInfo(Action action);

    void LogEvent(const std::string& eventName) override;
    /// Sends nothing unless the value is a float.
    void LogEvent(const std::string& eventName, const AnalyticsSys::AnalyticsValue& value) override;
    void LogEvent(const std::string& eventName, const AnalyticsSys::EventParameters& parameters) override;

    void SetupUserId(const std::string&) override { ThrowNotImplemented(); }
    void SetupUserProperties(const std::string&, const std::string&) override { ThrowNotImplemented(); }
    void SetupScreen(const std::string&, const std::string&) override { ThrowNotImplemented(); }
    void LogEvent(const std::string&, const std::string&, const AnalyticsSys::AnalyticsValue&) override {
        ThrowNotImplemented();
    }
    void LogEvent_Revenue(const std::string&, double, const std::string&) override { ThrowNotImplemented(); }
    void LogEvent_AdRevenue(const IAASys::AdRevenueInfo&) override { ThrowNotImplemented(); }

    /// A login or a status request is under way.
    bool isloging = false;
    bool isLogin = false;
    bool isGettingInfo = false;
    std::string user_Id, info_Id, info_Name, info_Email;

private:
    void OnInitComleted();
    void OnInitialized();
    void LogIn(Kits::IFacebook::Access access, Action action);
    void TakeSession();
    void OnLoginStatus(const Kits::IFacebook::LoginStatus& status);
    void OnProfile(const Kits::TextParameters& profile);

    Kits::Lifeline lifeline;
};

}  // namespace MySystem::PluginSys
