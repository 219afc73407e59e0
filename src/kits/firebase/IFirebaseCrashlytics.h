/*
 * Interface for crash reporting with Crashlytics, where the user id, keys and messages are
 * attached to later reports rather than sent on their own.
 */
#pragma once

#include <exception>
#include <string>

namespace Kits {

class IFirebaseCrashlytics {
public:
    virtual ~IFirebaseCrashlytics() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    /// A report that is not a crash.
    virtual void LogException(const std::exception& exception) = 0;
    virtual void LogMessage(const std::string& message) = 0;
};

}  // namespace Kits
