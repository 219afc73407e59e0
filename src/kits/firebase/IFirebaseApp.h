/*
 * Interface around the life of the Firebase app: a dependency check that answers with a status,
 * and a final Dispose.
 */
#pragma once

#include "kits/Answer.h"

namespace Kits {

enum class DependencyStatus {
    Available,
    Disabled,
    Invalid,
    Missing,
    NotPermitted,
    OutOfDate,
    Updating,
    Unknown,
};

class IFirebaseApp {
public:
    virtual ~IFirebaseApp() = default;

    virtual Answer<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Kits
