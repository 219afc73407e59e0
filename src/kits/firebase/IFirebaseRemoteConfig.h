#pragma once

#include <string>

#include "engine/math/DateTime.h"
#include "kits/Answer.h"

namespace Kits {

struct FetchInfo {
    enum class Status { Success, Failure, Pending };
    enum class FailureReason { Invalid, Throttled, Error };

    Status status = Status::Pending;
    FailureReason failureReason = FailureReason::Invalid;
    Engine::DateTime fetchTime, throttledEndTime;
};

class IFirebaseRemoteConfig {
public:
    virtual ~IFirebaseRemoteConfig() = default;

    /// Asks the server unless the last fetch is younger than `cacheAge`.
    virtual Answer<void> Fetch(Engine::TimeSpan cacheAge) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// Makes the fetched values the ones that `Value` gives.
    virtual Answer<void> Activate() = 0;
    /// Empty for a key without a remote value.
    virtual std::string Value(const std::string& key) const = 0;
};

}  // namespace Kits
