/*
 * Defines how the game gives AppsFlyer a user id and named events with text-only values.
 */
#pragma once

#include "kits/Parameters.h"

namespace Kits {

class IAppsFlyer {
public:
    virtual ~IAppsFlyer() = default;

    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SendEvent(const std::string& name, const TextParameters& values) = 0;
};

}  // namespace Kits
