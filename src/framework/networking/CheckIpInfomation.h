#pragma once

#include <optional>
#include <string>

#include "framework/core/ASingleton.h"
#include "framework/networking/IpInfomation.h"
#include "framework/networking/NetworkSettings.h"

namespace MySystem::NetworkingSys {

/// Asks up to three services in turn for the device's public address and location.
class CheckIpInfomation : public ASingleton<CheckIpInfomation> {
public:
    static void Describe(Type<CheckIpInfomation>& type);

    /// After a lookup, if any service has answered validly by then.
    static Event<>& OnCheckIpInfomation();

    /// It starts itself in its first frame.
    void Initialize() override {}
    /// Starts a lookup, unless one is running or none is wanted any more.
    void GetIpInfomation();
    /// A country code, or the empty text.
    std::string GetInfo_Country() const;

private:
    void OnFirstFrame() override;
    void OnCheckedNetwork(bool internetable);

    bool IsChecked() const { return ipInfomation_Ipstack || ipInfomation_Ipinfo || ipInfomation_Ipapi; }
    Task<> TLookUp();
    template <class Answer>
    Task<> TAsk(WebService service, std::string request, std::optional<Answer>* kept, std::string_view invalid);

    /// Look up whenever a network check finds the internet.
    bool enable_AutoCheck = true;
    /// Ask all three services, instead of stopping at the first valid answer.
    bool enable_GetAllIpInfomations = false;
    /// Allow further lookups after a valid answer.
    bool enable_AutoRefreshIpInfomations = true;

    bool is_Checking = false;
    std::optional<IpInfomation_Ipstack> ipInfomation_Ipstack;
    std::optional<IpInfomation_Ipinfo> ipInfomation_Ipinfo;
    std::optional<IpInfomation_Ipapi> ipInfomation_Ipapi;
};

}  // namespace MySystem::NetworkingSys
