#pragma once

#include <string>

#include "framework/core/Prelude.h"

namespace MySystem {

/// The key of an asset that is loaded only when it is needed. An empty one equals nothing, not even itself.
class ResourceFilePath {
public:
    ResourceFilePath() = default;
    explicit ResourceFilePath(std::string path) : path(std::move(path)) {}

    const std::string& ToString() const { return path; }
    operator const std::string&() const { return path; }
    bool operator==(const ResourceFilePath& other) const { return !path.empty() && path == other.path; }
    size_t GetHashCode() const { return path.empty() ? 0 : std::hash<std::string>()(path); }

    void ReadJson(const Json& json, Reader& reader) { ReadValue(path, json, reader); }

private:
    std::string path;
};

}  // namespace MySystem
