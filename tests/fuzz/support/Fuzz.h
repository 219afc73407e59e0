#pragma once

#include <filesystem>
#include <string_view>

#include "engine/Application.h"
#include "framework/core/Prelude.h"

namespace Fuzz {

using namespace MySystem;

/// What each target defines. An exception that leaves it is a finding, as is whatever the sanitizers report.
void TryInput(std::string_view input);

/// For an application on the virtual clock, whose data folder this empties.
Application::Options FreshOptions();

/// Starts all services and the game core on what the data folder holds, does what a level does to the records, and
/// saves them. Throws unless everything starts, works and can read its own save again.
void LiveThroughALaunch(const Application::Options& options);

}  // namespace Fuzz
