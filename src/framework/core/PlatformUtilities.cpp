/*
 * Converts dates by fixed-width placeholders, answers questions about the current `Host`, and maps
 * paths to and from their asset form. Formatting and parsing share one placeholder table, and
 * parsing relies on formatting to check its result.
 */
#include "framework/core/PlatformUtilities.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/platform/Host.h"
#include "framework/core/Prelude.h"

namespace MySystem::PlatformUtilities {

namespace {

using Calendar = DateTime::Calendar;

// Case matters: MM is the month and mm the minute. The letter count is also the field's width, so
// year 7 is written 0007.
constexpr std::pair<std::string_view, int Calendar::*> placeholders[] = {
    {"yyyy", &Calendar::year}, {"MM", &Calendar::month},  {"dd", &Calendar::day},
    {"HH", &Calendar::hour},   {"mm", &Calendar::minute}, {"ss", &Calendar::second},
};

}  // namespace

std::string FormatDateTime(DateTime time, std::string_view format) {
    const Calendar calendar = time.ToCalendar();
    std::string text(format);
    for (const auto& [letters, part] : placeholders) {
        // Just the first occurrence of each placeholder is filled in.
        const size_t at = text.find(letters);
        if (at != std::string::npos)
            text.replace(at, letters.size(), fmt::format("{:0{}}", calendar.*part, letters.size()));
    }
    return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view format) {
    // Equal lengths let a placeholder's position in `format` serve as its position in `text`, and
    // keep `substr` within range.
    if (text.size() != format.size()) return std::nullopt;
    Calendar calendar;
    for (const auto& [letters, part] : placeholders) {
        const size_t at = format.find(letters);
        if (at != std::string::npos) calendar.*part = ParseNumber<int>(text.substr(at, letters.size())).value_or(-1);
    }
    const std::optional<DateTime> time = DateTime::FromCalendar(calendar);
    // Writing the moment back catches what the fields alone miss: "05-03/2024 10:00:00" has
    // readable numbers, but comes back with a slash and is refused.
    return time && FormatDateTime(*time, format) == text ? time : std::nullopt;
}

bool IsPlatform_Editor() {
    return Host::Current().isEditor;
}

bool IsPlatform_Android() {
    return Host::Current().platform == Platform::Android;
}

bool IsPlatform_iOS() {
    return Host::Current().platform == Platform::IOS;
}

bool IsApplicationInstalled(std::string_view packageName) {
    return !IsPlatform_Editor() && !packageName.empty() &&
           std::ranges::count(Host::Current().installedApplications, packageName) > 0;
}

bool IsPortraitOrientation() {
    const Host& host = Host::Current();
    const bool followsDevice = host.screenOrientation == Orientation::AutoRotation;
    // The device's own orientation counts just while the screen is set to rotate with it.
    const Orientation shown = followsDevice ? host.deviceOrientation : host.screenOrientation;
    return shown == Orientation::Portrait || shown == Orientation::PortraitUpsideDown;
}

std::string FullPathToAssetPath(std::string_view fullPath) {
    const std::string folder = Host::Current().contentFolder.string();
    // With the content folder "/game/content", "/game/content/a.png" becomes "Assets/a.png"; a
    // path outside it is returned unchanged.
    return fullPath.starts_with(folder) ? fmt::format("Assets{}", fullPath.substr(folder.size()))
                                        : std::string(fullPath);
}

std::string AssetPathToFullPath(std::string_view assetPath) {
    // Joins the whole path to the working directory, not to `contentFolder`; an absolute path
    // replaces that directory.
    return std::filesystem::current_path() / assetPath;
}

}  // namespace MySystem::PlatformUtilities
