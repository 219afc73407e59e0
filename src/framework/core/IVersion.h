#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace MySystem {

/// A record stamped with the application version that last wrote it.
class IVersion {
public:
    virtual ~IVersion() = default;

    const std::optional<std::string>& Version() const { return version; }
    void SetVersion(std::optional<std::string> value) { version = std::move(value); }

protected:
    std::optional<std::string> version;
};

struct VersionNumber {
    /// Major, minor, build and revision. A missing part is -1, which makes 1.2 older than 1.2.0.
    std::array<int, 4> parts{-1, -1, -1, -1};

    /// Accepts two to four non-negative decimal integers with dots between them.
    static std::optional<VersionNumber> Parse(std::string_view text);
    auto operator<=>(const VersionNumber&) const = default;
};

namespace ExtIVersion {

/// Compares the texts, so 1.0 is not 1.0.0. An unstamped record equals nothing.
bool Equal(const IVersion* version, const IVersion* version1);

/// -1 when `version` is older, 1 when it is newer; 0 when they are equal, or either is missing or does not parse.
int CompareTo(const IVersion* version, const std::optional<VersionNumber>& version1);
int CompareTo(const IVersion* version, std::string_view version1);
int CompareTo(const IVersion* version, const IVersion& version1);

std::optional<VersionNumber> GetVersion(const IVersion* version);

}  // namespace ExtIVersion
}  // namespace MySystem
