/*
 * Looks up the device's public address and country by asking web services one after another. The
 * first frame starts a lookup and subscribes to CheckNetworking, whose successful checks may start
 * more. TLookUp awaits TAsk once for each service, and TAsk parses the answer and stores it in the
 * member it was pointed to. `is_Checking` keeps two lookups from overlapping.
 */
#include "framework/networking/CheckIpInfomation.h"

#include "framework/networking/CheckNetworking.h"

namespace MySystem::NetworkingSys {

void CheckIpInfomation::Describe(Type<CheckIpInfomation>& type) {
    type.Field("enable_AutoCheck", &CheckIpInfomation::enable_AutoCheck)
        .Field("enable_GetAllIpInfomations", &CheckIpInfomation::enable_GetAllIpInfomations)
        .Field("enable_AutoRefreshIpInfomations", &CheckIpInfomation::enable_AutoRefreshIpInfomations);
}

Event<>& CheckIpInfomation::OnCheckIpInfomation() {
    struct Notice : Event<> {};
    return AppLocal<Notice>();
}

void CheckIpInfomation::OnFirstFrame() {
    GetIpInfomation();
    CheckNetworking::OnCheckedNetwork().Add(this, &CheckIpInfomation::OnCheckedNetwork);
    isInitialized = true;
}

void CheckIpInfomation::OnCheckedNetwork(bool internetable) {
    if (internetable && enable_AutoCheck) GetIpInfomation();
}

void CheckIpInfomation::GetIpInfomation() {
    if (!is_Checking && (!IsChecked() || enable_AutoRefreshIpInfomations)) Start(TLookUp());
}

// The order of preference is not the order of asking: Ipinfo comes before Ipstack when both have
// answered.
std::string CheckIpInfomation::GetInfo_Country() const {
    if (ipInfomation_Ipinfo) return ipInfomation_Ipinfo->country;
    if (ipInfomation_Ipstack) return ipInfomation_Ipstack->country_code;
    return ipInfomation_Ipapi ? ipInfomation_Ipapi->countryCode : "";
}

template <class Answer>
Task<> CheckIpInfomation::TAsk(WebService service, std::string request, std::optional<Answer>* kept,
                               std::string_view invalid) {
    constexpr float timeoutSeconds = 3;
    // Once one service has answered validly, the later ones are not asked unless all are wanted.
    if (IsChecked() && !enable_GetAllIpInfomations) co_return;
    const std::optional<std::string> body = co_await service.TGet(request, timeoutSeconds);
    if (!body) co_return;
    try {
        // Parsed into a local first, so a malformed or incomplete answer leaves `*kept` as it was.
        Answer answer;
        FromJson(answer, Json::Parse(*body), "IP information", Reader::Rules::Record);
        if (answer.IsValid()) {
            *kept = std::move(answer);
            co_return;
        }
    } catch (const EngineError&) {
        // Its text stays out of the log, since it may quote an answer that repeats the credential.
    }
    Log::Error(invalid);
}

Task<> CheckIpInfomation::TLookUp() {
    // A copy, so that all three requests use the same settings even if those change between the
    // awaits.
    const NetworkSettings settings = NetworkSettings::Current();
    is_Checking = true;
    co_await TAsk(settings.ipstack, "/check?access_key={0}", &ipInfomation_Ipstack, "ipInfomation_Ipstack == null");
    co_await TAsk(settings.ipinfo, "/?token={0}", &ipInfomation_Ipinfo, "ipInfomation_Ipinfo == null");
    co_await TAsk(settings.ipapi, "/json", &ipInfomation_Ipapi, "ipInfomation_Ipapi == null");
    if (IsChecked()) OnCheckIpInfomation().Raise();
    is_Checking = false;
}

}  // namespace MySystem::NetworkingSys
