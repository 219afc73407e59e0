#pragma once

#include <exception>
#include <string>

#include "framework/core/IInitializable.h"

namespace MySystem::CrashlyticsSys {

/// A crash-report backend. It registers itself with `CrashlyticsManager` when it is ready.
class ICrashlyticsController : public virtual IInitializable {
public:
    virtual void SetupUserId(const std::string& userId) = 0;
    virtual void SetupKey(const std::string& key, const std::string& value) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void LogError(const std::string& error) = 0;
};

}  // namespace MySystem::CrashlyticsSys
