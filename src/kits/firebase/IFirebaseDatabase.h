#pragma once

#include <string>

namespace Kits {

class IFirebaseDatabase {
public:
    virtual ~IFirebaseDatabase() = default;

    /// An empty address means the project's own database. Throws when there is no such database.
    virtual void Open(const std::string& url) = 0;
};

}  // namespace Kits
