/*
 * Parses version texts and orders records by them. The `CompareTo` overloads all end in the one
 * that takes a parsed number, and `GetVersion` turns a missing record or stamp into no number.
 */
#include "framework/core/IVersion.h"

#include <charconv>

namespace MySystem {

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    VersionNumber number;
    const char* next = text.data();
    const char* const end = next + text.size();
    // "1.2" returns at its second part as {1, 2, -1, -1}; "1", "1.2." and "1.2.3.4.5" give
    // nothing. The check for '-' is needed because `from_chars` accepts a minus sign.
    for (std::size_t i = 0; i < number.parts.size() && next != end && *next != '-'; ++i) {
        const auto [stop, error] = std::from_chars(next, end, number.parts[i]);
        if (error != std::errc()) break;
        if (stop == end && i > 0) return number;
        if (stop == end || *stop != '.') break;
        next = stop + 1;
    }
    return std::nullopt;
}

bool ExtIVersion::Equal(const IVersion* version, const IVersion* version1) {
    return version && version1 && !version->Version().value_or("").empty() && version->Version() == version1->Version();
}

int ExtIVersion::CompareTo(const IVersion* version, const std::optional<VersionNumber>& version1) {
    const std::optional<VersionNumber> own = GetVersion(version);
    // Since 0 also covers unknown versions, it does not prove that two versions are equal.
    if (!own || !version1 || own == version1) return 0;
    return own < version1 ? -1 : 1;
}

int ExtIVersion::CompareTo(const IVersion* version, std::string_view version1) {
    return CompareTo(version, VersionNumber::Parse(version1));
}

int ExtIVersion::CompareTo(const IVersion* version, const IVersion& version1) {
    return CompareTo(version, GetVersion(&version1));
}

std::optional<VersionNumber> ExtIVersion::GetVersion(const IVersion* version) {
    if (!version || !version->Version()) return std::nullopt;
    return VersionNumber::Parse(*version->Version());
}

}  // namespace MySystem
