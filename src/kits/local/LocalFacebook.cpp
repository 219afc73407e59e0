/*
 * Sets its state first and then calls back before returning, so a callback already sees the new
 * session or initialized state.
 */
#include "kits/local/LocalFacebook.h"

#include "kits/local/Journal.h"

namespace Kits {

void LocalFacebook::Initialize(std::function<void()> completed) {
    isInitialized = canInitialize;
    // Called on failure too, so the caller has to ask IsInitialized for the result.
    completed();
}

void LocalFacebook::ActivateApp() {
    Journal::Append("Facebook", "launch");
}

void LocalFacebook::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const TextParameters& parameters) {
    Parameters all = ToParameters(parameters);
    if (valueToSum) all["valueToSum"] = *valueToSum;
    Journal::Append("Facebook", name, all);
}

void LocalFacebook::LogIn(Access, const std::vector<std::string>& permissions, std::function<void()> done) {
    // A declined login leaves an earlier session as it was.
    if (userAcceptsLogin) session = Session{"local-player", permissions};
    done();
}

void LocalFacebook::RefreshAccessToken() {
    Journal::Append("Facebook", "refresh");
}

}  // namespace Kits
