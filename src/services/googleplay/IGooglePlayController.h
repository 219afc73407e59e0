#pragma once

#include "framework/core/IInitializable.h"

namespace MySystem::PluginSys::GooglePlaySys::Interface {

/// Marks what `GooglePlayManager` initialises.
class IGooglePlayController : public virtual IInitializable {};

}  // namespace MySystem::PluginSys::GooglePlaySys::Interface
