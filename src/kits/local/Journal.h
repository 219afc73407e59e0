#pragma once

#include <filesystem>
#include <string_view>

#include "kits/Parameters.h"

/// What the reporting stand-ins would have sent: one JSON line an event, in the data folder. A full journal becomes the
/// one older file, so the two never hold much more than twice the limit. Main thread only.
namespace Kits::Journal {

std::filesystem::path File();
/// A line that cannot be written is lost with a warning: reporting never gets in the game's way.
void Append(std::string_view service, std::string_view event, const Parameters& parameters = {});

}  // namespace Kits::Journal
