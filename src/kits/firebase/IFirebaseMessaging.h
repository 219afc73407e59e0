#pragma once

#include <functional>
#include <string>

#include "kits/Answer.h"

namespace Kits {

class IFirebaseMessaging {
public:
    using Listener = std::function<void(const std::string&)>;

    virtual ~IFirebaseMessaging() = default;

    virtual void SetTokenRegistrationOnStart(bool isOn) = 0;
    virtual void SetDeliveryMetricsExport(bool isOn) = 0;
    /// Either may be called on any thread. A notification without a message gives an empty text.
    virtual void SetListeners(Listener tokenReceived, Listener messageReceived) = 0;
    virtual Answer<std::string> GetToken() = 0;
};

}  // namespace Kits
