#pragma once

#include <optional>

#include "kits/Answer.h"

namespace Kits {

enum class UpdateError { NoError, NoErrorPartiallyAllowed, Unavailable, Declined, Failed };
enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress };
enum class InstallStatus { Unknown, Downloading, Downloaded, Installed, Failed };

/// An immediate update interrupts the game; a flexible one downloads while it goes on.
enum class UpdateKind { Immediate, Flexible };

struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::UpdateNotAvailable;
    int availableVersionCode = 0;
    /// 0 to 5, as set by the publisher.
    int priority = 0;
    InstallStatus status = InstallStatus::Unknown;
    /// Days since the store learnt of the update.
    std::optional<int> stalenessDays;
};

class IPlayUpdate {
public:
    struct Check {
        UpdateError error = UpdateError::NoError;
        std::optional<AppUpdateInfo> info;
    };

    virtual ~IPlayUpdate() = default;

    virtual Answer<Check> GetUpdateInfo() = 0;
    virtual Answer<UpdateError> StartUpdate(UpdateKind kind) = 0;
    /// Installs what a flexible update downloaded.
    virtual Answer<UpdateError> CompleteUpdate() = 0;
};

}  // namespace Kits
