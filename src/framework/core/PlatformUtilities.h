#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/DateTime.h"

namespace MySystem::PlatformUtilities {

/// Dates and times are written in these forms, which are those of "fr-FR", whatever the device's language.
constexpr std::string_view dateTimeFormater = "dd/MM/yyyy HH:mm:ss";
constexpr std::string_view timeSpanFormater = "HH:mm:ss";

/// `format` may hold yyyy, MM, dd, HH, mm and ss; its other characters stand for themselves.
std::string FormatDateTime(Engine::DateTime time, std::string_view format = dateTimeFormater);
/// Nothing unless the text has exactly that form and names a moment that exists. A missing date is that of tick 0.
std::optional<Engine::DateTime> ParseDateTime(std::string_view text, std::string_view format = dateTimeFormater);

bool IsPlatform_Editor();
bool IsPlatform_Android();
bool IsPlatform_iOS();
bool IsApplicationInstalled(std::string_view packageName);
bool IsPortraitOrientation();

/// Replaces a leading content folder with "Assets".
std::string FullPathToAssetPath(std::string_view fullPath);
std::string AssetPathToFullPath(std::string_view assetPath);

}  // namespace MySystem::PlatformUtilities
